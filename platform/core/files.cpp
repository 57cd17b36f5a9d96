// Files, embedded files, streams and folders over POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/write_all.h"
#include "platform/internal/http_stream.h"
#include "platform/runtime.h"

namespace pf {

namespace {

// Paths that begin with this prefix name embedded files, and the rest of the path is the registry
// key: "incbin::title.png" looks up "title.png".
const Text kIncbin = u"incbin::";

// The map keeps only this pointer and length, never a copy of the bytes, so registered data must
// stay alive for as long as it can be opened.
struct EmbeddedFile {
  const unsigned char* data;
  unsigned int size;
};

std::mutex embeddedMutex;
// A function-local static is built on its first use, so a registration made from another file's
// static initialiser still finds the map constructed.
std::map<Text, EmbeddedFile>& embedded_files() {
  static std::map<Text, EmbeddedFile> files;
  return files;
}

bool is_incbin(const Text& path) { return path.compare(0, kIncbin.size(), kIncbin) == 0; }

// Callers check is_incbin first, because the prefix's length is cut off without looking at it. The
// entry is copied out, so the caller can use it after the lock is released.
bool find_embedded(const Text& path, EmbeddedFile& out) {
  std::lock_guard<std::mutex> lock(embeddedMutex);
  auto it = embedded_files().find(path.substr(kIncbin.size()));
  if (it == embedded_files().end()) return false;
  out = it->second;
  return true;
}

// A file opened with a POSIX descriptor. Reads go through a small buffer so that
// line reading does not cost one system call per byte; a write or seek drops it.
class FileStream : public Stream {
 public:
  explicit FileStream(int fd) : fd_(fd) {}
  ~FileStream() override { close(); }

  // Bytes are served from buf_ first. When the buffer is empty and at least 4096 bytes are still
  // wanted, they are read straight into the caller's memory; otherwise the buffer is refilled. For
  // example, a one-byte read on a fresh file fetches up to 4096 bytes, and the next 4095 one-byte
  // reads make no system call. The result is short only at end of file or on an error; EINTR is
  // retried.
  int read(void* buf, int count) override {
    if (fd_ < 0 || count <= 0) return 0;
    auto* out = static_cast<unsigned char*>(buf);
    int done = 0;
    while (done < count) {
      if (bufPos_ == bufLen_) {
        if (count - done >= int(sizeof buf_)) {   // large reads skip the buffer
          ssize_t n = ::read(fd_, out + done, size_t(count - done));
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) break;
          done += int(n);
          continue;
        }
        ssize_t n = ::read(fd_, buf_, sizeof buf_);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bufPos_ = 0;
        bufLen_ = int(n);
      }
      int take = std::min(count - done, bufLen_ - bufPos_);
      std::memcpy(out + done, buf_ + bufPos_, size_t(take));
      bufPos_ += take;
      done += take;
    }
    return done;
  }

  // The read-ahead is dropped first, so the bytes land at the logical position and not after the
  // buffered bytes. Once a write comes up short, failed_ stays true.
  int write(const void* buf, int count) override {
    if (fd_ < 0 || count <= 0) return 0;
    drop_buffer();
    size_t done = core::write_all(fd_, buf, size_t(count));
    if (done < size_t(count)) failed_ = true;
    return int(done);
  }

  // A negative position clamps to 0. Unread buffered bytes are simply discarded, because an
  // absolute seek does not depend on where the descriptor was.
  int seek(int64_t pos) override {
    if (fd_ < 0) return -1;
    bufPos_ = bufLen_ = 0;
    off_t r = ::lseek(fd_, off_t(pos < 0 ? 0 : pos), SEEK_SET);
    return r < 0 ? -1 : int(r);
  }

  // The descriptor sits past the read-ahead, so the unread bytes are subtracted. For example,
  // after reading 10 bytes of a 5000-byte file the descriptor is at 4096 with 4086 bytes unread,
  // which gives 10.
  int64_t pos() override {
    if (fd_ < 0) return 0;
    off_t r = ::lseek(fd_, 0, SEEK_CUR);
    return r < 0 ? 0 : int64_t(r) - (bufLen_ - bufPos_);
  }

  int64_t size() override {
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return 0;
    return int64_t(st.st_size);
  }

  // At the end once the position reached the size, so that a loop testing the end
  // before each line or record stops after the last one.
  bool eof() override { return fd_ < 0 || pos() >= size(); }

  void close() override {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
  }

  bool failed() override { return failed_; }

 private:
  // Moves the descriptor back to the logical position before anything but a read.
  void drop_buffer() {
    // Stepping back by the unread count puts the kernel offset where the caller believes the
    // stream is.
    if (bufLen_ - bufPos_ > 0) ::lseek(fd_, -off_t(bufLen_ - bufPos_), SEEK_CUR);
    bufPos_ = bufLen_ = 0;
  }

  int fd_;
  bool failed_ = false;
  unsigned char buf_[4096];
  // Next unread byte in buf_; when it equals bufLen_, the buffer is empty.
  int bufPos_ = 0;
  int bufLen_ = 0;
};

// A read-only stream over bytes stored in the program.
class MemStream : public Stream {
 public:
  MemStream(const unsigned char* data, unsigned int size) : data_(data), size_(size) {}

  // The read is clamped to the bytes that remain, and a closed stream reads nothing.
  int read(void* buf, int count) override {
    if (closed_ || count <= 0 || pos_ >= size_) return 0;
    int64_t take = std::min<int64_t>(count, size_ - pos_);
    std::memcpy(buf, data_ + pos_, size_t(take));
    pos_ += take;
    return int(take);
  }
  int write(const void*, int) override { return 0; }
  int seek(int64_t pos) override {
    if (closed_) return -1;
    // Positions are clamped to [0, size], so reading after a seek past the end returns 0.
    pos_ = pos < 0 ? 0 : (pos > size_ ? size_ : pos);
    return int(pos_);
  }
  int64_t pos() override { return pos_; }
  int64_t size() override { return size_; }
  bool eof() override { return closed_ || pos_ >= size_; }
  void close() override { closed_ = true; }

 private:
  const unsigned char* data_;
  int64_t size_;
  int64_t pos_ = 0;
  bool closed_ = false;
};

// Embedded files open only read-only. A real path is opened close-on-exec with mode 0666, which
// the umask then narrows. A folder can be opened read-only, so fstat rejects it here. Every
// failure returns null.
StreamRef open_fd(const Text& path, int flags) {
  if (is_incbin(path)) {
    EmbeddedFile f;
    if ((flags & O_ACCMODE) != O_RDONLY || !find_embedded(path, f)) return nullptr;
    return std::make_shared<MemStream>(f.data, f.size);
  }
  std::string p = text_to_utf8(path);
  int fd = ::open(p.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<FileStream>(fd);
}

}  // namespace

// write() may write only part of the buffer, so this loops until all is written, retrying EINTR.
// It stops at the first error or zero-byte write, and callers compare the returned count with
// size.
size_t core::write_all(int fd, const void* data, size_t size) {
  auto* bytes = static_cast<const unsigned char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  return done;
}

// Registering a name that is already present replaces the earlier bytes.
void register_embedded_file(const Text& name, const unsigned char* data, unsigned int size) {
  std::lock_guard<std::mutex> lock(embeddedMutex);
  embedded_files()[name] = EmbeddedFile{data, size};
}

StreamRef read_file(const Text& path) { return open_fd(path, O_RDONLY); }

StreamRef write_file(const Text& path) { return open_fd(path, O_WRONLY | O_CREAT | O_TRUNC); }

// The writable modes do not truncate, so writing a shorter content over a longer file leaves its
// old tail. A missing file is created, and asking for neither access gives null.
StreamRef open_file(const Text& path, bool readable, bool writable) {
  if (readable && writable) return open_fd(path, O_RDWR | O_CREAT);
  if (writable) return open_fd(path, O_WRONLY | O_CREAT);
  if (readable) return open_fd(path, O_RDONLY);
  return nullptr;
}

StreamRef read_stream(const Text& path) { return open_stream(path, true, false); }

// Paths with the "http::" prefix go to the HTTP stream with the prefix removed, and the access
// flags are not passed on to it.
StreamRef open_stream(const Text& path, bool readable, bool writable) {
  if (path.compare(0, 6, u"http::") == 0) return internal::open_http_stream(path.substr(6));
  return open_file(path, readable, writable);
}

void close_file(const StreamRef& s) {
  if (s) s->close();
}
void close_stream(const StreamRef& s) { close_file(s); }

bool stream_eof(const StreamRef& s) { return !s || s->eof(); }

// A line ends at LF or NUL, and CR is dropped anywhere in it. Each byte becomes one character, so
// the bytes read as Latin-1. At the end of the stream the result is whatever was gathered, which
// is empty there.
Text read_line(const StreamRef& s) {
  Text line;
  if (!s) return line;
  unsigned char c;
  while (s->read(&c, 1) == 1) {
    if (c == '\n' || c == 0) break;
    if (c != '\r') line.push_back(c);
  }
  return line;
}

// Latin-1 with CRLF, the form read_line reads back.
void write_line(const StreamRef& s, const Text& line) {
  if (!s) return;
  std::string bytes = text_to_latin1(line);
  bytes += "\r\n";
  s->write(bytes.data(), int(bytes.size()));
}

int stream_read(const StreamRef& s, void* buf, int count) { return s ? s->read(buf, count) : 0; }
int stream_write(const StreamRef& s, const void* buf, int count) { return s ? s->write(buf, count) : 0; }
int stream_seek(const StreamRef& s, int64_t pos) { return s ? s->seek(pos) : -1; }
int64_t stream_pos(const StreamRef& s) { return s ? s->pos() : 0; }
int64_t stream_size(const StreamRef& s) { return s ? s->size() : 0; }

// 0 means missing, 1 a file, 2 a folder; embedded names always count as files.
int file_type(const Text& path) {
  if (is_incbin(path)) {
    EmbeddedFile f;
    return find_embedded(path, f) ? 1 : 0;
  }
  struct stat st;
  if (::stat(text_to_utf8(path).c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 2 : 1;
}

bool create_file(const Text& path) {
  if (is_incbin(path)) return false;
  int fd = ::open(text_to_utf8(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool delete_file(const Text& path) {
  if (is_incbin(path)) return false;
  return ::unlink(text_to_utf8(path).c_str()) == 0;
}

struct Dir {
  DIR* handle = nullptr;
  ~Dir() {
    if (handle) closedir(handle);
  }
};

DirRef open_dir(const Text& path) {
  DIR* h = opendir(text_to_utf8(path).c_str());
  if (!h) return nullptr;
  auto d = std::make_shared<Dir>();
  d->handle = h;
  return d;
}

// errno is cleared first because readdir leaves it unchanged at the end of the folder but sets it
// on an error, and both cases return empty here. The entries "." and ".." come back like any other
// name.
Text next_dir_entry(const DirRef& d) {
  if (!d || !d->handle) return Text();
  errno = 0;
  struct dirent* e = readdir(d->handle);
  return e ? text_from_utf8(e->d_name) : Text();
}

void close_dir(const DirRef& d) {
  if (!d || !d->handle) return;
  closedir(d->handle);
  d->handle = nullptr;
}

// The whole content goes to a new file beside the target, is synced, and then renamed over the
// target, so a reader sees either the old file or the new one. The temporary name
// "<target>.tmp<pid>-<n>" is the pattern temp_file_owner parses. O_EXCL means a name that already
// exists is skipped, with up to 100 tried; any other open error fails at once.
bool replace_file_lines(const Text& path, const std::vector<Text>& lines) {
  if (is_incbin(path)) return false;
  const std::string target = text_to_utf8(path);
  std::string content;
  for (const Text& line : lines) {
    content += text_to_latin1(line);
    content += "\r\n";
  }

  // A unique name in the same folder, so that the rename stays on one file system.
  static std::atomic<unsigned> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = true;
  struct stat old;
  // A folder at the target fails the replace. Otherwise the existing file's permission bits are
  // copied to the new file.
  if (::stat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) ok = false;
    else fchmod(fd, old.st_mode & 07777);   // keep the old file's permissions
  }
  if (ok && core::write_all(fd, content.data(), content.size()) < content.size()) ok = false;
  if (ok && fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  // The rename happens only after a successful write, sync and close. On any failure the temporary
  // file is removed and the target is left as it was.
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here no longer endangers the data.
  size_t slash = target.rfind('/');
  // For example, "save.txt" gives ".", "/save.txt" gives "/", and "data/save.txt" gives "data".
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return true;
}

namespace {

// "<anything>.tmp<pid>-<n>": the pid of the process that wrote it, or 0 for another name.
pid_t temp_file_owner(const std::string& name) {
  // For example, "scores.txt.tmp1234-7" gives 1234. Digits must stand on both sides of the first
  // dash after ".tmp", and every other character there must be a digit. At most 9 pid digits are
  // accepted, so stol's value fits pid_t.
  const size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at == 0) return 0;
  const size_t dash = name.find('-', at + 4);
  if (dash == std::string::npos || dash == at + 4 || dash + 1 == name.size()) return 0;
  for (size_t i = at + 4; i < name.size(); ++i) {
    if (i != dash && (name[i] < '0' || name[i] > '9')) return 0;
  }
  if (dash - (at + 4) > 9) return 0;
  return static_cast<pid_t>(std::stol(name.substr(at + 4, dash - (at + 4))));
}

}  // namespace

int remove_stale_temp_files(const Text& folder) {
  const std::string dir = text_to_utf8(folder);
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    const pid_t owner = temp_file_owner(name);
    if (owner <= 0) continue;
    // Still being written by a live program (this one included): leave it alone.
    if (owner == getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    const std::string path = dir + "/" + name;
    struct stat st;
    // lstat does not follow links, so only regular files are deleted.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

// Only a regular file is renamed, to "<path>.damaged", or to ".damaged2" up to ".damaged999" when
// those names are taken. Past that, or if the rename fails, it returns false and the file stays
// where it is.
bool set_aside_damaged_file(const Text& path) {
  const std::string from = text_to_utf8(path);
  struct stat st;
  if (::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::string to = from + ".damaged";
  for (int n = 2; ::access(to.c_str(), F_OK) == 0; ++n) {
    if (n > 999) return false;
    to = from + ".damaged" + std::to_string(n);
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  std::fprintf(stderr, "Zelvora: %s could not be read; it is kept as %s and a new one will be written\n",
               from.c_str(), to.c_str());
  return true;
}

}  // namespace pf
