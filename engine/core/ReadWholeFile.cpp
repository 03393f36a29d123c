/*
 * Opens a file, checks its type on the open descriptor, reads it into a string sized by fstat and
 * reports failure as an errno value.
 */
#include "engine/core/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace hush {

int ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    error = EINVAL;  // a device or a pipe could block or never end
  }
  out.assign(error == 0 ? static_cast<size_t>(st.st_size) : 0, '\0');
  size_t done = 0;
  while (error == 0 && done < out.size()) {
    // read may return less than asked, so each pass continues from done.
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
    } else if (n == 0) {
      // Shrinking out to done also ends the loop.
      out.resize(done);  // the file shrank while we read
    } else {
      done += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  // Drops partly read data, so a failed call leaves out empty.
  if (error != 0) out.clear();
  return error;
}

}  // namespace hush
