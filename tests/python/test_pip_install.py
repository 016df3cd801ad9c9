"""pip install --no-build-isolation . from the source tree, in a fresh virtual
environment that sees Debian's packages: the package builds with Debian's
setuptools, pybind11 and CMake, nothing downloaded, and imports from
anywhere, its calls documented."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

SOURCE = Path(os.environ["ZEB_README"]).parent

PROGRAM = """
import pydoc
import zeb4decode, zeb4decode.dask
print(zeb4decode.__file__)
frame = zeb4decode.frame(["113C7BDE2D41C87A2A", "bad"], bias_lat="1-00.000N")
print(frame["zeb3.kind"][0], frame["zeb3.biasLatitude.value"][0], frame["error"].notna().sum())
text = pydoc.render_doc(zeb4decode.frame, renderer=pydoc.plaintext)
print(all(f"``{name}``" in text for name in ("payloads", "bias_lat", "bias_lon", "family", "texts")))
"""


def test_pip_builds_and_installs_the_package_into_a_fresh_environment(tmp_path):
    # A copy of the tree as a user has it, without the builds of the developer's.
    source = tmp_path / "source"
    shutil.copytree(SOURCE, source, ignore=shutil.ignore_patterns("build", "build-*", ".git", ".cache",
                                                                   "__pycache__"))
    environment = tmp_path / "env"
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(environment)], check=True)
    # No index and no other place to take packages from: nothing can be downloaded.
    pip_environment = {key: value for key, value in os.environ.items()
                       if not key.startswith("PIP_") and key != "PYTHONPATH"}
    pip_environment.update(PIP_NO_INDEX="1", PIP_NO_CACHE_DIR="1", CMAKE=os.environ["ZEB_CMAKE"])
    install = subprocess.run([str(environment / "bin" / "pip"), "install", "--no-build-isolation", "."],
                             cwd=source, env=pip_environment, capture_output=True, text=True)
    assert install.returncode == 0, install.stdout[-3000:] + install.stderr[-3000:]
    assert "Successfully installed zeb4decode-" in install.stdout

    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    run = subprocess.run([str(environment / "bin" / "python"), "-c", PROGRAM], cwd=elsewhere,
                         env=pip_environment, capture_output=True, text=True, check=True)
    installed = next((environment / "lib").glob("python3*/site-packages/zeb4decode/__init__.py"))
    assert run.stdout.splitlines() == [str(installed), "position 60000 1", "True"]
