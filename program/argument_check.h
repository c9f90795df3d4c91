// The argument check: decides from the command line, before any file is read
// or written, whether the pages may be exchanged.
#pragma once

// Answers a request for help, refuses misuse and an input file that does not
// exist, is the output file or is empty. On true, InDatei and OutDatei hold
// the two file names.
bool CheckParameter();

// The help screen, after a beep when `beep` is set.
void ShowHelp(bool beep);

// True when the first option asks for the version (POSIX: "--version").
bool VersionRequested();

// The program's name and version on one line, nothing else; raises
// EInOutError when standard output cannot take it.
void ShowVersion();
