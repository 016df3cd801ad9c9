"""cmake --install puts the package into the interpreter's site-packages under
the install prefix, where a plain `import zeb4decode` finds it."""

import os
import subprocess
import sys
import sysconfig
from pathlib import Path

PROGRAM = """
import zeb4decode
print(zeb4decode.__file__)
print(zeb4decode.decode("113C7BDE2D41C87A2A")["zeb3"]["kind"])
"""


def test_install_puts_an_importable_package_on_the_interpreters_path(tmp_path):
    prefix = os.environ["ZEB_INSTALL_PREFIX"]
    site = Path(prefix) / os.environ["ZEB_PYTHON_INSTALL_DIR"]
    if prefix in ("/usr", "/usr/local"):  # the prefixes that Debian's interpreter looks under
        assert str(site) in sys.path

    # DESTDIR keeps the machine as it is while the install writes the paths
    # it would write.
    subprocess.run([os.environ["ZEB_CMAKE"], "--install", os.environ["ZEB_BUILD_DIR"],
                    "--component", "python"],
                   env=dict(os.environ, DESTDIR=str(tmp_path)), check=True, capture_output=True)
    installed = tmp_path / site.relative_to("/") / "zeb4decode"
    names = sorted(path.name for path in installed.iterdir())
    assert names == sorted(["__init__.py", "__init__.pyi", "_core" + sysconfig.get_config_var("EXT_SUFFIX"),
                            "_frames.py", "dask.py", "dask.pyi", "py.typed"])

    environment = {key: value for key, value in os.environ.items() if key != "PYTHONPATH"}
    environment["PYTHONPATH"] = str(installed.parent)
    run = subprocess.run([sys.executable, "-c", PROGRAM], cwd=tmp_path, env=environment,
                         capture_output=True, text=True, check=True)
    assert run.stdout.splitlines() == [str(installed / "__init__.py"), "position"]
