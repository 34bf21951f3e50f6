"""The checks of a test script: every one that does not hold is kept, and the report at the end
prints them and gives the script's exit status."""


class Checklist:
    def __init__(self):
        self.failures = []

    def __call__(self, name, ok, detail=""):
        if not ok:
            self.failures.append("%s %s" % (name, detail))

    def report(self):
        return finish(self.failures)


def finish(failures):
    """Prints the failures; the exit status."""
    for f in failures:
        print("FAIL", f)
    print("%d failed" % len(failures))
    return 1 if failures else 0
