#!/bin/sh
# Runs a program of the Windows build under Wine: the emulator that CTest puts
# before every test command of the cross build.
#
#   wine-run.sh PROGRAM.exe [ARGUMENT ...]
#
# CTest puts the emulator before host programs too (a Python interpreter that
# runs a test script, for instance); a program whose name does not end in
# .exe is therefore run as it is.
case "$1" in
  *.exe | *.EXE) ;;
  *) exec "$@" ;;
esac

WINEDEBUG=-all
export WINEDEBUG

# Wine's server and its background services start with the first program and
# stay a while after the last one ends. Started by a program whose output is
# a pipe, they would hold that pipe open, and the reader (CTest, a test
# script) would wait seconds for its end after every program. So they are
# started here, with output of their own, and kept for 30 seconds after the
# last program. wineserver answers 2 when a server is running already, and
# fails while Wine's prefix does not exist: the first program creates it,
# which takes a few seconds.
wineserver -p30 </dev/null >/dev/null 2>&1
if [ $? -ne 2 ]; then
  wine cmd /c exit </dev/null >/dev/null 2>&1
fi

exec wine "$@"
