"""Builds the Python package zeb4decode: its Python files from python/zeb4decode
and its compiled module by CMake, from the same CMake files as every other
build of the project (the window and the tests left out), for the
interpreter that runs this."""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent
# The project's version, as CMake gives it to every program.
VERSION = re.search(r"project\(Zeb4Decode VERSION ([0-9.]+)",
                    (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")).group(1)


class CMakeBuild(build_ext):
    """The module's one extension, built by CMake instead of by setuptools."""

    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        cmake = os.environ.get("CMAKE", "cmake")
        subprocess.run([cmake, "-S", str(ROOT), "-B", str(build), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DZEB_BUILD_WINDOW=OFF",
                        "-DZEB_BUILD_TESTS=OFF", "-DZEB_BUILD_BENCHMARKS=OFF",
                        f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(os.cpu_count() or 1, 4)))
        subprocess.run([cmake, "--build", str(build), "--target", "zeb4decode_python",
                        "--parallel", jobs], check=True)
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(build / "python" / "module" / "zeb4decode" / target.name, target)


setup(
    name="zeb4decode",
    version=VERSION,
    description="Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does, "
                "into dicts and pandas DataFrames",
    license="MIT",
    python_requires=">=3.9",
    packages=["zeb4decode"],
    package_dir={"zeb4decode": "python/zeb4decode"},
    package_data={"zeb4decode": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("zeb4decode._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    # frame, read and zeb4decode.dask need these; decode and the rest do not.
    extras_require={"frame": ["numpy", "pandas"], "dask": ["numpy", "pandas", "dask", "distributed"]},
    # Beside the CMake build folder build/, not in it.
    options={"build": {"build_base": "build-python"}, "egg_info": {"egg_base": "build-python"}},
    zip_safe=False,
)
