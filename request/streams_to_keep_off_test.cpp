/*
 * Tests in two halves how the streams to keep off are decided. The decision itself gets made-up
 * identities, so that shell redirections can be played through without a shell. The search for the
 * files gets real ones in a temporary folder, with arguments that pass through the parameter list
 * and the option reading first.
 */
#include "request/streams_to_keep_off.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "params/param_list.h"
#include "params/process_arguments.h"
#include "request/option_table.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

using platform::FileIdentity;
using platform::Text;

TEST(StreamsToKeepOffTest, AStreamThatReachesTheBookOrAFileOfTheRunIsKeptOff) {
  // The numbers mean nothing in themselves; the decision only asks whether two identities are
  // equal.
  const FileIdentity input{1, 10};
  const FileIdentity output{1, 11};
  const FileIdentity pipe{2, 20};
  const FileIdentity other_pipe{2, 21};
  const std::optional<FileIdentity> terminal;  // a terminal is no file
  const std::vector<FileIdentity> both{input, output};
  struct Case {
    const char* what;
    StreamsAndFiles found;
    StreamsToKeepOff expected;
  };
  // A row gives standard output, standard error, whether the output's name is standard output's,
  // whether a book is asked for, and the files; then the two streams expected to be kept off. In
  // "- 2>&1 | lp" both streams are one pipe that carries the book, so standard error is kept off
  // too. The same pipe with help asked for keeps off standard output alone, and with a named
  // output file neither.
  const Case cases[] = {
      {"both on the terminal", {terminal, terminal, false, true, both}, {false, false}},
      {"2>&1 | cat, the book into a named file", {pipe, pipe, false, true, both}, {false, false}},
      {"> out.brl 2>&1", {output, output, false, true, both}, {true, true}},
      {"> out.brl, standard error into a pipe", {output, pipe, false, true, both}, {true, false}},
      {">> in.brl", {input, terminal, false, true, both}, {true, false}},
      {"2>> in.brl", {terminal, input, false, true, both}, {false, true}},
      {"2> out.brl", {terminal, output, false, true, both}, {false, true}},
      {"the book on the terminal, and the text",
       {terminal, terminal, true, true, {input}},
       {true, false}},
      {"- > f 2>&1", {output, output, true, true, {input}}, {true, true}},
      {"- 2>&1 | lp", {pipe, pipe, true, true, {input}}, {true, true}},
      {"- | lp, standard error elsewhere", {pipe, other_pipe, true, true, {input}}, {true, false}},
      {"- 2>> in.brl", {pipe, input, true, true, {input}}, {true, true}},
      {"help, not a book, for - 2>&1 | less", {pipe, pipe, true, false, {input}}, {true, false}},
      {"help, >> in.brl 2>&1", {input, input, false, false, both}, {true, true}},
      {"an output not yet made reaches nothing",
       {terminal, output, false, true, {input}},
       {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StreamsToKeepOffFor(c.found), c.expected);
  }
}

// Lets a case be written as the arguments a user types, and turns the names it expects into
// identities to compare with.
class FindStreamsAndFilesTest : public test_support::TempFolderTest {
 protected:
  // What a run of these arguments finds, the options read as a run reads them.
  StreamsAndFiles Find(const std::vector<Text>& arguments) {
    params::PrefixSet prefixes;
    prefixes.set(params::OptionPrefix());
    const params::ParamList params(platform::kArgumentConvention, arguments, prefixes,
                                   ValueOptionsInUse());
    // The result holds its identities and flags by value, so nothing in it refers to the parameter
    // list that ends here.
    return FindStreamsAndFiles(params.Files(), ReadOptions(params.Options()));
  }

  std::vector<FileIdentity> IdentitiesOf(const std::vector<Text>& names) {
    std::vector<FileIdentity> identities;
    identities.reserve(names.size());
    // Each name must reach an existing file, since the identity is taken without asking whether
    // there is one. A case therefore lists an output not yet made among its arguments but not
    // among the files reached.
    for (const Text& name : names) identities.push_back(*platform::IdentityOf(name));
    return identities;
  }
};

TEST_F(FindStreamsAndFilesTest, TheFilesAreTheInputAndTheOutputOrEachBookAndItsOutputBeside) {
  const Text prefix(1, params::OptionPrefix());
  const Text in = Write("in.brl", "A\fB");
  const Text out = Write("out.brl", "alt");
  const Text second = Write("zwei.brl", "A\fB");
  // Written beforehand so that the output beside zwei.brl is found; in.brl has no such file, and
  // in the case with "n" it adds only itself.
  const Text beside = Write("zwei_getauscht.brl", "alt");
  const Text missing = NameOf("neu.brl");
  const Text standard(platform::kStandardStreamName);
  struct Case {
    const char* what;
    std::vector<Text> arguments;
    std::vector<Text> reached;
    bool output_is_standard_output;
    bool book_asked;
  };
  // The options are put together from the platform's own prefix, so the same rows serve "/i" and
  // "-i".
  std::vector<Case> cases = {
      {"an existing output", {in, out}, {in, out}, false, true},
      {"an output not yet made", {in, missing}, {in}, false, true},
      {"a report", {prefix + u"i", in}, {in}, false, false},
      {"help", {prefix + u"?", in, out}, {in, out}, false, false},
      {"each book beside its input",
       {prefix + u"n", in, second},
       {in, second, beside},
       false,
       true},
      {"three names, of which the check refuses the third",
       {in, out, second},
       {in, out},
       false,
       true},
  };
  const bool windows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;
  // The name of the one output follows a colon on Windows, "/o:NAME", and the letter directly
  // elsewhere, "-oNAME".
  const Text joined_into = prefix + (windows ? u"o:" : u"o");
  cases.push_back({"every name a book into one output",
                   {joined_into + out, in, second},
                   {in, second, out},
                   false,
                   true});
  // Windows names no standard stream.
  if (!standard.empty()) {
    // Standard output as the output shows in the flag alone: its name is not looked up, so only
    // the input is among the files reached.
    cases.push_back({"the book on standard output", {in, standard}, {in}, true, true});
    cases.push_back(
        {"books into standard output", {joined_into + standard, in, out}, {in, out}, true, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StreamsAndFiles found = Find(c.arguments);
    // The order counts as well: an input comes before the output beside it, and the one output of
    // joined books after all the inputs.
    EXPECT_EQ(found.files, IdentitiesOf(c.reached));
    EXPECT_EQ(found.output_is_standard_output, c.output_is_standard_output);
    EXPECT_EQ(found.book_asked, c.book_asked);
    // What standard error reaches depends on how the tests were started, so the expected value is
    // asked for here and not written down.
    EXPECT_EQ(found.standard_error, platform::IdentityOf(platform::StandardStream::kError));
  }
}

}  // namespace
}  // namespace run
