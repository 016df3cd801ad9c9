"""The package around the compiled module: functions that pickle by name, as
Dask sends them to its workers, and a type stub that matches them."""

import ast
import inspect
import pickle
from pathlib import Path

import pytest

import zeb4decode

FUNCTIONS = ["decode", "decode_text", "decode_many", "decode_inputs", "decode_lines"]


@pytest.mark.parametrize("name", FUNCTIONS)
def test_functions_pickle_by_name(name):
    function = getattr(zeb4decode, name)
    assert pickle.loads(pickle.dumps(function)) is function
    assert function.__doc__.strip()


def stub_functions():
    stub = Path(zeb4decode.__file__).with_suffix(".pyi")
    tree = ast.parse(stub.read_text(encoding="utf-8"))
    return {node.name: node for node in tree.body if isinstance(node, ast.FunctionDef)}


@pytest.mark.parametrize("name", FUNCTIONS)
def test_stub_names_the_functions_parameters(name):
    stub = stub_functions()[name].args
    signature = inspect.signature(getattr(zeb4decode, name))
    assert [arg.arg for arg in stub.args] == [
        parameter.name for parameter in signature.parameters.values()
        if parameter.kind is parameter.POSITIONAL_OR_KEYWORD]
    assert [arg.arg for arg in stub.kwonlyargs] == [
        parameter.name for parameter in signature.parameters.values()
        if parameter.kind is parameter.KEYWORD_ONLY]
    assert sorted(stub_functions()) == sorted(FUNCTIONS)


@pytest.mark.parametrize("name", FUNCTIONS)
def test_docstrings_name_every_argument_and_the_degrees(name):
    doc = getattr(zeb4decode, name).__doc__
    for parameter in inspect.signature(getattr(zeb4decode, name)).parameters:
        assert f"``{parameter}``" in doc, parameter
    assert "degrees" in zeb4decode.__doc__ and "1.5N" in zeb4decode.__doc__
