"""The drawing kit that the art of every area is made from. See art/README.md."""
