"""The checks of a test script: every one that does not hold is kept, and the report at the end
prints them and gives the script's exit status."""


class Checklist:
    def __init__(self):
        self.failures = []

    def __call__(self, name, ok, detail=""):
        if not ok:
            self.failures.append("%s %s" % (name, detail))

    def report(self):
        for f in self.failures:
            print("FAIL", f)
        print("%d failed" % len(self.failures))
        return 1 if self.failures else 0
