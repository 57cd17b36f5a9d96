/*
 * Runs the platform file layer against real files in a ScratchFolder, where relative paths
 * resolve, and checks the results byte for byte with put_bytes and get_bytes. Areas covered: line
 * reading and CR LF line writing, open modes, positioned raw reads and writes, embedded files
 * under the incbin:: prefix, and folder listing and deletion. It also covers the save helpers that
 * replace a file's lines, remove stale temporaries and set damaged files aside. The line cases are
 * shared by the on-disk and embedded readers, so both must split bytes into lines the same way.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/runtime.h"
#include "tests/platform/core_scratch.h"

namespace {

using coretest::get_bytes;
using coretest::put_bytes;
using coretest::FileSizeLimit;
using coretest::ScratchFolder;
using pf::Text;

// Reads until stream_eof, so a last line without LF is still returned; an empty file gives no
// lines because eof already holds before the first read.
std::vector<Text> all_lines(const pf::StreamRef& s) {
  std::vector<Text> lines;
  while (!pf::stream_eof(s)) lines.push_back(pf::read_line(s));
  return lines;
}

// One reading scenario: the raw bytes stored and the lines read_line must return from them.
struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<Text> lines;
};

// The cases show the line rules: CR is dropped wherever it appears, and LF or NUL ends a line.
// Each byte becomes the UTF-16 unit of the same value, so 0xE9 reads as U+00E9.
const std::vector<LineCase>& line_cases() {
  static const std::vector<LineCase> cases = {
      {"crlf", "a\r\nb\r\n", {u"a", u"b"}},
      {"lone cr dropped", "a\rb\n", {u"ab"}},
      {"cr anywhere dropped", "\rx\r\r\ny", {u"x", u"y"}},
      {"nul ends a line", std::string("a\0b\n", 4), {u"a", u"b"}},
      {"last line without lf", "a\nlast", {u"a", u"last"}},
      {"bytes are latin-1", "\xE9\xFF\x80\n", {u"\u00E9\u00FF\u0080"}},
      {"empty file", "", {}},
      {"empty lines", "\n\r\n", {u"", u""}},
  };
  return cases;
}

// Every case overwrites the same lines.txt, and its stream is closed before the next put_bytes.
TEST(ReadLine, FileStreams) {
  ScratchFolder dir;
  for (const LineCase& c : line_cases()) {
    put_bytes("lines.txt", c.bytes);
    pf::StreamRef s = pf::read_file(u"lines.txt");
    ASSERT_TRUE(s) << c.name;
    EXPECT_EQ(all_lines(s), c.lines) << c.name;
    pf::close_file(s);
  }
}

// Runs the same cases through the embedded registry. The name is built from the case name so that
// each case registers its own entry.
TEST(ReadLine, EmbeddedFiles) {
  static std::vector<std::string> keep;   // registered bytes must outlive the registry entry
  for (const LineCase& c : line_cases()) {
    keep.push_back(c.bytes);
    const Text name = u"core-test/lines-" + pf::text_from_utf8(c.name);
    pf::register_embedded_file(name, reinterpret_cast<const unsigned char*>(keep.back().data()),
                               unsigned(keep.back().size()));
    // Embedded files are opened by putting incbin:: in front of their registered name.
    pf::StreamRef s = pf::read_stream(u"incbin::" + name);
    ASSERT_TRUE(s) << c.name;
    EXPECT_EQ(all_lines(s), c.lines) << c.name;
  }
}

// write_line keeps only the low byte of each UTF-16 unit and ends every line with CR LF, so U+1F00
// becomes a NUL byte before the z.
TEST(WriteLine, LowBytesThenCrLf) {
  ScratchFolder dir;
  pf::StreamRef s = pf::write_file(u"out.txt");
  ASSERT_TRUE(s);
  pf::write_line(s, u"A\u0141\u00E9");   // U+0141 keeps only its low byte 0x41
  pf::write_line(s, u"");
  pf::write_line(s, Text(1, u'\u1F00') + u"z");
  pf::close_file(s);
  // Eleven bytes: A 0x41 0xE9 CR LF, then CR LF for the empty line, then NUL z CR LF.
  EXPECT_EQ(get_bytes("out.txt"), std::string("A\x41\xE9\r\n\r\n\0z\r\n", 11));
}

// A read-only open of a missing file fails, a write-only open creates it, and neither a folder nor
// a path inside a missing folder opens.
TEST(Streams, OpenModes) {
  ScratchFolder dir;
  put_bytes("f.txt", "hello");
  // open_file writes over the start without truncating.
  pf::StreamRef s = pf::open_file(u"f.txt", true, true);
  ASSERT_TRUE(s);
  EXPECT_EQ(pf::stream_write(s, "J", 1), 1);
  pf::close_file(s);
  EXPECT_EQ(get_bytes("f.txt"), "Jello");
  // write_file truncates; open_file creates a missing file only when writing.
  s = pf::write_file(u"f.txt");
  ASSERT_TRUE(s);
  pf::close_file(s);
  EXPECT_EQ(get_bytes("f.txt"), "");
  EXPECT_FALSE(pf::read_file(u"missing.txt"));
  EXPECT_FALSE(pf::open_file(u"missing.txt", true, false));
  EXPECT_TRUE(pf::open_file(u"new.txt", false, true));
  // file_type gives 1 for a regular file; the folder tests show 0 for nothing and 2 for a folder.
  EXPECT_EQ(pf::file_type(u"new.txt"), 1);
  EXPECT_FALSE(pf::read_file(u"."));   // a folder is not a file
  EXPECT_FALSE(pf::write_file(u"no-such-folder/x.txt"));
  EXPECT_FALSE(pf::open_stream(u"http::example.invalid/x", true, true));
}

// Reads and writes share one position: XY is written at 2, right after the two bytes read, and
// moves the position to 4, so the next read gets the last two bytes.
TEST(Streams, RawAccessAndMixedReadWrite) {
  ScratchFolder dir;
  put_bytes("f.bin", "abcdef");
  pf::StreamRef s = pf::open_stream(u"f.bin", true, true);
  ASSERT_TRUE(s);
  EXPECT_EQ(pf::stream_size(s), 6);
  char buf[8] = {};
  EXPECT_EQ(pf::stream_read(s, buf, 2), 2);
  EXPECT_EQ(std::string(buf, 2), "ab");
  EXPECT_EQ(pf::stream_pos(s), 2);
  EXPECT_FALSE(pf::stream_eof(s));
  EXPECT_EQ(pf::stream_write(s, "XY", 2), 2);   // lands right after what was read
  EXPECT_EQ(pf::stream_pos(s), 4);
  // Asking for 8 bytes with 2 left returns 2; eof turns true only once a read has reached the end.
  EXPECT_EQ(pf::stream_read(s, buf, 8), 2);
  EXPECT_EQ(std::string(buf, 2), "ef");
  EXPECT_TRUE(pf::stream_eof(s));
  EXPECT_EQ(pf::stream_read(s, buf, 8), 0);
  // Seeking back clears eof, and reading 3 bytes from offset 1 shows XY in place of the old cd.
  EXPECT_EQ(pf::stream_seek(s, 1), 1);
  EXPECT_FALSE(pf::stream_eof(s));
  EXPECT_EQ(pf::stream_read(s, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "bXY");
  // After close_stream the ref acts like a null stream, with eof true and reads returning 0.
  pf::close_stream(s);
  pf::close_stream(s);   // closing twice does nothing
  EXPECT_TRUE(pf::stream_eof(s));
  EXPECT_EQ(pf::stream_read(s, buf, 1), 0);
  // The write replaced bytes in place, so the file keeps its 6-byte length.
  EXPECT_EQ(get_bytes("f.bin"), "abXYef");
}

// A default StreamRef is null; every call accepts it, returning eof true, empty text or 0, while
// write_line and close_file do nothing.
TEST(Streams, NullStreamsAreHarmless) {
  pf::StreamRef none;
  char c;
  EXPECT_TRUE(pf::stream_eof(none));
  EXPECT_EQ(pf::read_line(none), u"");
  pf::write_line(none, u"x");
  EXPECT_EQ(pf::stream_read(none, &c, 1), 0);
  EXPECT_EQ(pf::stream_write(none, &c, 1), 0);
  EXPECT_EQ(pf::stream_size(none), 0);
  pf::close_file(none);
}

// The registered bytes live in static storage so they outlive the registry entry. They are served
// read-only: writes return 0, opening for writing fails, and the plain name without incbin:: finds
// nothing.
TEST(EmbeddedFiles, ReadOnlyUnderTheirIncbinName) {
  static const unsigned char data[] = {'P', 'Q', 'R', 'S'};
  pf::register_embedded_file(u"gfx/core-test.bin", data, sizeof data);
  pf::StreamRef s = pf::read_file(u"incbin::gfx/core-test.bin");
  ASSERT_TRUE(s);
  EXPECT_EQ(pf::stream_size(s), 4);
  EXPECT_EQ(pf::stream_seek(s, 2), 2);
  char buf[4] = {};
  // Reading 4 bytes from offset 2 of a 4-byte file returns only the 2 left.
  EXPECT_EQ(pf::stream_read(s, buf, 4), 2);
  EXPECT_EQ(std::string(buf, 2), "RS");
  EXPECT_TRUE(pf::stream_eof(s));
  EXPECT_EQ(pf::stream_write(s, "x", 1), 0);
  EXPECT_EQ(pf::file_type(u"incbin::gfx/core-test.bin"), 1);
  EXPECT_TRUE(pf::open_file(u"incbin::gfx/core-test.bin", true, false));
  EXPECT_FALSE(pf::open_file(u"incbin::gfx/core-test.bin", true, true));
  EXPECT_FALSE(pf::write_file(u"incbin::gfx/core-test.bin"));
  EXPECT_FALSE(pf::read_file(u"incbin::gfx/not-there.bin"));
  EXPECT_FALSE(pf::read_file(u"gfx/core-test.bin"));   // only under the incbin name
  EXPECT_EQ(pf::file_type(u"incbin::gfx/not-there.bin"), 0);
}

// file_type reports 2 for a folder with or without a trailing slash, and create_file empties a
// file that already exists.
TEST(Folders, TypesCreateDeleteAndListing) {
  ScratchFolder dir;
  EXPECT_EQ(pf::file_type(u"a.txt"), 0);
  EXPECT_TRUE(pf::create_file(u"a.txt"));
  EXPECT_EQ(pf::file_type(u"a.txt"), 1);
  put_bytes("b.txt", "content");
  EXPECT_TRUE(pf::create_file(u"b.txt"));   // an existing file becomes empty
  EXPECT_EQ(get_bytes("b.txt"), "");
  mkdir("sub", 0755);
  EXPECT_EQ(pf::file_type(u"sub"), 2);
  EXPECT_EQ(pf::file_type(u"sub/"), 2);

  pf::DirRef d = pf::open_dir(u".");
  ASSERT_TRUE(d);
  std::vector<Text> names;
  // next_dir_entry returns empty text at the end, which ends the loop.
  for (Text n = pf::next_dir_entry(d); !n.empty(); n = pf::next_dir_entry(d)) names.push_back(n);
  EXPECT_EQ(pf::next_dir_entry(d), u"");   // stays at the end
  // The test does not rely on listing order, so it sorts the names; the listing includes the . and
  // .. entries.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<Text>{u".", u"..", u"a.txt", u"b.txt", u"sub"}));
  pf::close_dir(d);
  // A second close_dir does nothing, and a closed ref then lists nothing.
  pf::close_dir(d);
  EXPECT_EQ(pf::next_dir_entry(d), u"");
  EXPECT_FALSE(pf::open_dir(u"missing"));
  // open_dir refuses a regular file as well as a missing path.
  EXPECT_FALSE(pf::open_dir(u"a.txt"));

  EXPECT_TRUE(pf::delete_file(u"a.txt"));
  EXPECT_EQ(pf::file_type(u"a.txt"), 0);
  // Deleting a name that is already gone returns false.
  EXPECT_FALSE(pf::delete_file(u"a.txt"));
  EXPECT_FALSE(pf::create_file(u"missing/x.txt"));
}

// Text names reach the file system as UTF-8. The check reads the file back by its UTF-8 bytes and
// finds the same Text name in pf's own listing.
TEST(Folders, NonAsciiNamesGoThroughUtf8) {
  ScratchFolder dir;
  EXPECT_TRUE(pf::create_file(u"\u017C\u00F3\u0142w.txt"));
  EXPECT_EQ(pf::file_type(u"\u017C\u00F3\u0142w.txt"), 1);
  EXPECT_EQ(coretest::get_bytes("\xC5\xBC\xC3\xB3\xC5\x82w.txt"), "");
  pf::DirRef d = pf::open_dir(u".");
  std::vector<Text> names;
  for (Text n = pf::next_dir_entry(d); !n.empty(); n = pf::next_dir_entry(d)) names.push_back(n);
  EXPECT_NE(std::find(names.begin(), names.end(), u"\u017C\u00F3\u0142w.txt"), names.end());
}

// Lists through std::filesystem instead of pf, so any temporary left by replace_file_lines is seen
// apart from pf's listing; sorted for comparison.
std::vector<std::string> folder_names(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Lines are written with CR LF and low bytes only, as write_line does, so U+0141 becomes 0x41. The
// 0640 mode set beforehand survives the replacement, and a name that did not exist is created.
TEST(ReplaceFileLines, WritesCrLfLinesAndKeepsPermissions) {
  ScratchFolder dir;
  put_bytes("scores.dat", "old contents\r\n");
  chmod("scores.dat", 0640);
  EXPECT_TRUE(pf::replace_file_lines(u"scores.dat", {u"first", u"\u00E9\u0141", u""}));
  EXPECT_EQ(get_bytes("scores.dat"), "first\r\n\xE9\x41\r\n\r\n");
  struct stat st;
  ASSERT_EQ(stat("scores.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder_names("."), std::vector<std::string>{"scores.dat"});   // no temporary left
  EXPECT_TRUE(pf::replace_file_lines(u"new.ini", {u"a=1"}));
  EXPECT_EQ(get_bytes("new.ini"), "a=1\r\n");
}

// The write runs under a FileSizeLimit that 50 long lines cannot fit in. The call must return
// false, keep the old bytes exactly and leave no temporary file behind; the limit lasts only for
// the braces.
TEST(ReplaceFileLines, AFailedWriteLeavesTheOldFileAlone) {
  ScratchFolder dir;
  const std::string old = "nazwaGracza=Anna\r\nwynik=100\r\n";
  put_bytes("profil1.dat", old);
  bool ok;
  {
    FileSizeLimit limit(16);
    ok = pf::replace_file_lines(u"profil1.dat", std::vector<Text>(50, u"a long line that will not fit"));
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(get_bytes("profil1.dat"), old);
  EXPECT_EQ(folder_names("."), std::vector<std::string>{"profil1.dat"});
}

// A folder target, a path inside a missing folder and an incbin:: name all fail. None of them
// leaves a new file behind, and the folder's content is untouched.
TEST(ReplaceFileLines, UnwritablePlacesFailWithoutTraces) {
  ScratchFolder dir;
  mkdir("taken", 0755);
  put_bytes("taken/inside.txt", "x");
  EXPECT_FALSE(pf::replace_file_lines(u"taken", {u"line"}));   // a folder is never replaced
  EXPECT_EQ(pf::file_type(u"taken"), 2);
  EXPECT_EQ(get_bytes("taken/inside.txt"), "x");
  EXPECT_EQ(folder_names("."), std::vector<std::string>{"taken"});
  EXPECT_FALSE(pf::replace_file_lines(u"missing/options.ini", {u"line"}));
  EXPECT_FALSE(pf::replace_file_lines(u"incbin::x", {u"line"}));
}

}  // namespace

// Temporary files of saves killed mid-write are removed once their writer is gone; those
// of live programs (this one included) and every other name stay.
TEST(ReplaceFileLines, StaleTemporaryFilesOfDeadWritersAreRemoved) {
  ScratchFolder dir;
  // The child exits at once and waitpid reaps it, so its id names a writer that is gone.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  waitpid(dead, nullptr, 0);
  const std::string self = std::to_string(getpid());
  const std::string gone = std::to_string(dead);
  // Stale names follow the pattern name.tmpID-N, with the dead child's id and a number after the
  // dash.
  const std::vector<std::string> stale = {"hiscores.dat.tmp" + gone + "-0", "profil1.dat.tmp" + gone + "-17"};
  // Each kept name breaks the pattern in one way: this process's own id, no .tmp part, a non-digit
  // in the id, nothing after the dash, no id, or no name before .tmp.
  const std::vector<std::string> kept = {"options.ini.tmp" + self + "-3", "profil2.dat", "notes.tmp", "x.tmp12a-1",
                                         "x.tmp" + gone + "-", "x.tmp-4", ".tmp" + gone + "-1"};
  for (const std::string& name : stale) coretest::put_bytes(name, "partial");
  for (const std::string& name : kept) coretest::put_bytes(name, "data");
  // Returns how many files it removed; a missing folder gives 0.
  EXPECT_EQ(pf::remove_stale_temp_files(u"."), 2);
  for (const std::string& name : stale) EXPECT_EQ(pf::file_type(pf::text_from_utf8(name)), 0) << name;
  for (const std::string& name : kept) EXPECT_EQ(pf::file_type(pf::text_from_utf8(name)), 1) << name;
  EXPECT_EQ(pf::remove_stale_temp_files(u"missing-folder"), 0);
}

// The first set-aside renames to name.damaged, and the next to name.damaged2 because that name is
// taken; the new name is reported on stderr. A missing name or a folder gives false.
TEST(SetAsideDamagedFile, MovesTheFileUnderAFreeNameAndSaysSo) {
  ScratchFolder dir;
  coretest::put_bytes("hiscores.dat", "first");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(pf::set_aside_damaged_file(u"hiscores.dat"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("hiscores.dat.damaged"), std::string::npos);
  coretest::put_bytes("hiscores.dat", "second");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(pf::set_aside_damaged_file(u"hiscores.dat"));
  // The second message is captured only to keep it out of the test output.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(pf::file_type(u"hiscores.dat"), 0);
  EXPECT_EQ(coretest::get_bytes("hiscores.dat.damaged"), "first");
  EXPECT_EQ(coretest::get_bytes("hiscores.dat.damaged2"), "second");
  EXPECT_FALSE(pf::set_aside_damaged_file(u"hiscores.dat"));   // nothing there
  ASSERT_EQ(mkdir("sub", 0700), 0);
  EXPECT_FALSE(pf::set_aside_damaged_file(u"sub"));             // only files are moved
}

