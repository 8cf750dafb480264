"""Turns the declarations of the art modules into files."""
