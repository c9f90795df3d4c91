// What the bash completion of the program takes from the option table and
// the table folders, written as bash for the completion script that the
// build makes from request/bash_completion.bash.in (POSIX only).
#pragma once

#include <string>

namespace run {

// The body of the script's function `_seitentausch_facts`, as UTF-8: it
// sets, in the scope of the completion function that calls it, the options
// to offer (option_words), what follows an option written alone
// (value_kinds) and written with its value in one argument (joined_kinds):
// "tables", "files" or "none"; the end of the options (end_of_options), the
// variable that names table folders (table_path_variable), the installed
// table folder (installed_table_folder), how a table's file ends
// (table_file_ending) and the names the program looks tables up by, as a
// regular expression (table_name_pattern).
std::string BashCompletionFacts();

}  // namespace run
