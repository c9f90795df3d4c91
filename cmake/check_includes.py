#!/usr/bin/env python3
"""Holds every module to the include rule: a file includes only headers of its
own module and of the modules that module links.

    check_includes.py SOURCE_DIR RULES

RULES is written by CMake (cmake/Module.cmake), one line per module:

    folder|library|libs|test libs|bench libs      (lists joined by ",")

A module's files may include from its own folder and from the folders of
the libraries it links (libs); its tests (*_test.cpp) also from those of the
test libraries, its benchmarks (*_bench.cpp) from those of the bench
libraries. A project include is one in quotes that names a module's folder:
#include "platform/platform.h". Operating system headers (<unistd.h>,
<windows.h>, ...: OS_HEADERS, OS_HEADER_FOLDERS) belong to platform/ alone,
which stands between them and every other module. Prints each breach; exits 1
when there is one.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.MULTILINE)
SUFFIXES = (".cpp", ".h")

# The one module that may include operating system headers.
PLATFORM_FOLDER = "platform"
# Operating system headers, compared in lower case (Windows' names are written
# in either): POSIX's and Linux's, then Windows'. The C and C++ standard
# headers and the compiler's intrinsics (<emmintrin.h>) are no system's.
OS_HEADERS = {
    "unistd.h", "fcntl.h", "dirent.h", "poll.h", "pwd.h", "grp.h", "termios.h", "dlfcn.h",
    "pthread.h", "spawn.h", "sched.h", "syslog.h", "utime.h", "glob.h", "fnmatch.h",
    "windows.h", "winbase.h", "winnt.h", "winerror.h", "winternl.h", "io.h", "direct.h",
    "process.h", "conio.h", "tchar.h", "shlobj.h", "shobjidl.h", "shellapi.h", "objbase.h",
    "knownfolders.h", "combaseapi.h", "fileapi.h", "handleapi.h", "processenv.h",
}
# Folders of operating system headers: <sys/stat.h>, <linux/fs.h>, ...
OS_HEADER_FOLDERS = {"sys", "linux", "asm", "arpa", "netinet", "net"}


def is_os_header(header):
    header = header.lower()
    return header in OS_HEADERS or ("/" in header and header.split("/")[0] in OS_HEADER_FOLDERS)


def read_rules(path):
    """{folder: {"libs": set, "tests": set, "benches": set}} and {library: folder}."""
    folders = {}
    library_folder = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            folder, library, libs, test_libs, bench_libs = line.split("|")
            library_folder[library] = folder
            rule = folders.setdefault(folder, {"libs": set(), "tests": set(), "benches": set()})
            for key, names in (("libs", libs), ("tests", test_libs), ("benches", bench_libs)):
                rule[key].update(name for name in names.split(",") if name)
    return folders, library_folder


def allowed_folders(folder, rule, kind, library_folder):
    libraries = set(rule["libs"])
    if kind != "libs":
        libraries |= rule[kind]
    return {folder} | {library_folder[lib] for lib in libraries if lib in library_folder}


def kind_of(name):
    if name.endswith("_test.cpp"):
        return "tests"
    if name.endswith("_bench.cpp"):
        return "benches"
    return "libs"


def main():
    source_dir, rules_path = sys.argv[1:3]
    folders, library_folder = read_rules(rules_path)
    module_folders = set(library_folder.values())
    breaches = []
    checked = 0
    for folder, rule in sorted(folders.items()):
        for root, _, names in os.walk(os.path.join(source_dir, folder)):
            for name in sorted(names):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(root, name)
                allowed = allowed_folders(folder, rule, kind_of(name), library_folder)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                checked += 1
                for header in INCLUDE.findall(text):
                    top = header.split("/")[0]
                    if top in module_folders and top not in allowed:
                        breaches.append("%s includes %s, but %s does not link %s"
                                        % (os.path.relpath(path, source_dir), header, folder, top))
                if folder != PLATFORM_FOLDER:
                    for header in SYSTEM_INCLUDE.findall(text):
                        if is_os_header(header):
                            breaches.append("%s includes <%s>, an operating system header, which "
                                            "only %s/ may include"
                                            % (os.path.relpath(path, source_dir), header,
                                               PLATFORM_FOLDER))
    for breach in breaches:
        print(breach)
    print("%d files of %d modules checked, %d breaches"
          % (checked, len(folders), len(breaches)))
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
