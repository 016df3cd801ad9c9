"""The package around the compiled module: functions that pickle by name, as
Dask sends them to its workers, and type stubs that match them."""

import ast
import importlib
import inspect
import pickle
from pathlib import Path

import pytest

import zeb4decode
import zeb4decode.dask

# Each module with its functions.
MODULES = {
    "zeb4decode": ["decode", "decode_text", "decode_many", "decode_inputs", "decode_lines", "frame",
                   "read"],
    "zeb4decode.dask": ["read"],
}
FUNCTIONS = [(module, name) for module, names in MODULES.items() for name in names]


def function_of(module, name):
    return getattr(importlib.import_module(module), name)


@pytest.mark.parametrize("module, name", FUNCTIONS)
def test_functions_pickle_by_name(module, name):
    function = function_of(module, name)
    assert pickle.loads(pickle.dumps(function)) is function
    assert function.__doc__.strip()


def stub_functions(module):
    stub = Path(importlib.import_module(module).__file__).with_suffix(".pyi")
    tree = ast.parse(stub.read_text(encoding="utf-8"))
    return {node.name: node for node in tree.body if isinstance(node, ast.FunctionDef)}


@pytest.mark.parametrize("module, name", FUNCTIONS)
def test_stub_names_the_functions_parameters(module, name):
    stub = stub_functions(module)[name].args
    signature = inspect.signature(function_of(module, name))
    assert [arg.arg for arg in stub.args] == [
        parameter.name for parameter in signature.parameters.values()
        if parameter.kind is parameter.POSITIONAL_OR_KEYWORD]
    assert [arg.arg for arg in stub.kwonlyargs] == [
        parameter.name for parameter in signature.parameters.values()
        if parameter.kind is parameter.KEYWORD_ONLY]
    assert sorted(stub_functions(module)) == sorted(MODULES[module])


@pytest.mark.parametrize("module, name", FUNCTIONS)
def test_docstrings_and_stubs_name_every_argument(module, name):
    function = function_of(module, name)
    stub_doc = ast.get_docstring(stub_functions(module)[name])
    for parameter in inspect.signature(function).parameters:
        assert f"``{parameter}``" in function.__doc__, parameter
        assert f"``{parameter}``" in stub_doc, parameter
    assert "degrees" in zeb4decode.__doc__ and "1.5N" in zeb4decode.__doc__
