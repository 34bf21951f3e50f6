"""What the tests of the command-line host read of the files it leaves."""
import os


def content(path):
    with open(path, "rb") as f:
        return f.read()


def temporaries(folder):
    """The names in `folder` that a run makes while it writes (".NAME.XXXXXX", ".block-records.XXXXXX")."""
    return [n for n in os.listdir(folder) if n.startswith(".")]
