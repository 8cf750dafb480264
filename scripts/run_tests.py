"""Runs a GoogleTest program's tests side by side, each in a process of its own.

Usage: run_tests.py PROGRAM FILTER
"""
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, wait

TIME_LIMIT_SECONDS = int(os.environ.get("KINGDOMS_TIME_LIMIT", 900))
SLOW_SECONDS = 20
PROGRESS_SECONDS = 5
# The leak check would load the program's symbols at every exit, which takes longer than most tests.
ENVIRONMENT = {"ASAN_OPTIONS": "symbolize=0", "UBSAN_OPTIONS": "symbolize=0", **os.environ}


def list_tests(program, pattern):
    listing = subprocess.run([program, "--gtest_list_tests", f"--gtest_filter={pattern}"],
                             check=True, capture_output=True, text=True).stdout
    suite = ""
    for line in filter(str.strip, listing.splitlines()):
        if line.startswith(" "):
            yield suite + line.split()[0]
        else:
            suite = line.split()[0]


def symbolized(output):
    """Puts function, line and module in place of each address of a sanitizer's report."""
    frame = re.compile(r"\((/\S+)\+(0x[0-9a-f]+)\)(?: \(BuildId: \w+\))?")
    addresses = "".join(f"{module} {offset}\n" for module, offset in frame.findall(output))
    places = iter(subprocess.run(["llvm-symbolizer", "--pretty-print"], input=addresses,
                                 capture_output=True, text=True, check=True).stdout.split("\n\n"))
    return frame.sub(lambda match: f"{next(places, '')} ({os.path.basename(match[1])})", output)


def run(program, test):
    """Returns whether the test passed, after printing its output if it did not."""
    start = time.monotonic()
    try:
        result = subprocess.run([program, f"--gtest_filter={test}", "--gtest_brief=1"], text=True,
                                errors="replace", stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                timeout=TIME_LIMIT_SECONDS, env=ENVIRONMENT)
    except subprocess.TimeoutExpired:
        print(f"FAILED {test}: still running after {TIME_LIMIT_SECONDS} s", flush=True)
        return False
    seconds = time.monotonic() - start
    if result.returncode != 0:
        print(f"FAILED {test}\n{symbolized(result.stdout)}", flush=True)
    elif seconds > SLOW_SECONDS:
        print(f"slow: {test} took {seconds:.0f} s", flush=True)
    return result.returncode == 0


def main(program, pattern):
    tests = list(list_tests(program, pattern))
    # At once too: the build before it may have been quiet for a while.
    print(f"tests: 0/{len(tests)}", flush=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        pending = [pool.submit(run, program, test) for test in tests]
        # The count every few seconds, so that a long run never looks stuck.
        while wait(pending, timeout=PROGRESS_SECONDS).not_done:
            done = sum(future.done() for future in pending)
            print(f"tests: {done}/{len(tests)}", flush=True)
        passed = sum(future.result() for future in pending)
    print(f"{passed} passed, {len(tests) - passed} failed")
    return 0 if tests and passed == len(tests) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
