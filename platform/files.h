// Files, streams and folders. Paths are relative to the working folder with "/";
// "incbin::" names an embedded file. Every operation accepts a null stream.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "text.h"

namespace pf {

class Stream {
 public:
  virtual ~Stream() = default;
  // Raw byte access; each returns what it did (bytes read or written, new position).
  virtual int read(void* buf, int count) = 0;
  virtual int write(const void* buf, int count) = 0;
  virtual int seek(int64_t pos) = 0;
  virtual int64_t pos() = 0;
  virtual int64_t size() = 0;
  virtual bool eof() = 0;        // true once the position reached the end (or a read hit it)
  virtual void close() = 0;      // closing twice does nothing
  virtual bool failed() { return false; }  // a write or flush went wrong
};
using StreamRef = std::shared_ptr<Stream>;

StreamRef read_file(const Text& path);                 // null when it cannot be opened
StreamRef write_file(const Text& path);                // creates or truncates
StreamRef open_file(const Text& path, bool readable, bool writable);  // no truncation
StreamRef read_stream(const Text& path);
// "http::server/path" is an HTTP/1.0 GET on port 80 (null when unreachable); else as open_file.
StreamRef open_stream(const Text& path, bool readable, bool writable);
void close_file(const StreamRef& s);
void close_stream(const StreamRef& s);
bool stream_eof(const StreamRef& s);                   // true for a null stream

// One byte per character up to LF, a NUL byte or the end; every CR dropped.
Text read_line(const StreamRef& s);
// The low 8 bits of each character, then CR LF.
void write_line(const StreamRef& s, const Text& line);

int stream_read(const StreamRef& s, void* buf, int count);
int stream_write(const StreamRef& s, const void* buf, int count);
int stream_seek(const StreamRef& s, int64_t pos);
int64_t stream_pos(const StreamRef& s);
int64_t stream_size(const StreamRef& s);

int file_type(const Text& path);        // 0 missing, 1 file, 2 folder
bool create_file(const Text& path);
bool delete_file(const Text& path);

struct Dir;
using DirRef = std::shared_ptr<Dir>;
DirRef open_dir(const Text& path);      // null on failure
Text next_dir_entry(const DirRef& d);   // system order, "." and ".." included, "" at the end
void close_dir(const DirRef& d);

// Replaces a whole text file safely: the lines are written to a temporary file beside
// it, flushed and synced, then renamed over the old one. On any failure the old file
// is left as it was and false is returned. Lines are written as write_line does.
bool replace_file_lines(const Text& path, const std::vector<Text>& lines);

// Removes the temporary files that replace_file_lines leaves in `folder` when its program
// is killed mid-save ("<name>.tmp<pid>-<n>"), once that process is gone. Returns how
// many were removed.
int remove_stale_temp_files(const Text& folder);

// Renames a data file that exists but could not be read as one aside, to "<path>.damaged"
// (or ".damaged2", ".damaged3" ... when that name is taken), so that the file written in
// its place never destroys what may still be recovered by hand; says so on standard error.
// False when there was nothing to move or the rename failed.
bool set_aside_damaged_file(const Text& path);

}  // namespace pf
