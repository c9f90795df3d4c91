// Writes the bash completion of the program at build time:
//   make_bash_completion TEMPLATE SCRIPT
// copies TEMPLATE to SCRIPT, the line "@FACTS@" replaced by the facts of
// the option table and the table folders (request/bash_completion.h) and
// every "@PROGRAM@" by the program's name.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "codec/utf8.h"
#include "request/bash_completion.h"
#include "words/version.h"

namespace {

constexpr std::string_view kFactsLine = "@FACTS@";
constexpr std::string_view kProgramMark = "@PROGRAM@";

std::string ProgramName() {
  std::string name;
  codec::AppendUtf8(kProgramName, codec::LoneSurrogates::kRefuse, name);
  return name;
}

// The template's line as the script holds it.
std::string Filled(std::string line, const std::string& program) {
  for (std::size_t at = line.find(kProgramMark); at != std::string::npos;
       at = line.find(kProgramMark, at + program.size())) {
    line.replace(at, kProgramMark.size(), program);
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_bash_completion TEMPLATE SCRIPT\n";
    return 2;
  }
  std::ifstream template_file(argv[1], std::ios::binary);
  if (!template_file) {
    std::cerr << "make_bash_completion: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string program = ProgramName();
  std::ostringstream script;
  for (std::string line; std::getline(template_file, line);) {
    if (line == kFactsLine) {
      script << run::BashCompletionFacts();
    } else {
      script << Filled(line, program) << '\n';
    }
  }
  std::ofstream script_file(argv[2], std::ios::binary | std::ios::trunc);
  script_file << script.str();
  script_file.close();
  if (!script_file) {
    std::cerr << "make_bash_completion: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
