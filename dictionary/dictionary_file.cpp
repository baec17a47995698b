// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dictionary {

DictionaryFile::~DictionaryFile()
{
    // The mapping is released before the descriptor it came from is closed.
    Unmap();
    if (fd_ >= 0)
        close(fd_);
}

bool DictionaryFile::IdentityOf(int fd, Identity &identity)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    // Device, inode, size and modification time together; Refresh compares them to tell that the
    // file on disk has changed or been replaced.
    identity = {info.st_dev, info.st_ino, info.st_size, long(info.st_mtim.tv_sec),
                long(info.st_mtim.tv_nsec)};
    return true;
}

bool DictionaryFile::IdentityOf(const std::string &path, Identity &identity)
{
    struct stat info {};
    // Stats the name, not the open descriptor, so it sees a file put in place under the same path.
    if (stat(path.c_str(), &info) != 0)
        return false;
    identity = {info.st_dev, info.st_ino, info.st_size, long(info.st_mtim.tv_sec),
                long(info.st_mtim.tv_nsec)};
    return true;
}

bool DictionaryFile::Open(const std::string &path, bool writable)
{
    path_ = path;
    fd_ = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    writable_ = writable;
    // Only a missing file leads to creation; any other open failure is returned as it is.
    if (fd_ < 0 && errno == ENOENT) {
        // A missing dictionary is replaced by a new empty one, open for
        // reading and writing whatever was asked.
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        writable_ = true;
    }
    if (fd_ < 0) {
        writable_ = false;
        return false;
    }
    // A failed fstat leaves a default identity, and Map then works from its size.
    if (!IdentityOf(fd_, identity_))
        identity_ = Identity();
    Map();
    return true;
}

void DictionaryFile::Map()
{
    Unmap();
    // A negative size is treated as zero, and an empty file leaves map_ null.
    size_ = identity_.size > 0 ? std::uint64_t(identity_.size) : 0;
    if (size_ == 0)
        return;
    // If mmap fails, map_ stays null and Read falls back to pread.
    void *address = mmap(nullptr, std::size_t(size_), PROT_READ, MAP_SHARED, fd_, 0);
    if (address != MAP_FAILED) {
        map_ = static_cast<std::uint8_t *>(address);
        mapLength_ = std::size_t(size_);
    }
}

void DictionaryFile::Unmap()
{
    if (map_ != nullptr)
        munmap(map_, mapLength_);
    map_ = nullptr;
    mapLength_ = 0;
}

void DictionaryFile::Refresh()
{
    Identity current;
    // Nothing is reloaded while an edit is in progress, since reads then come from the in-memory
    // image.
    if (editing_ || fd_ < 0 || !IdentityOf(path_, current) || current == identity_)
        return; // a file that has gone away stays readable as it was
    // The new descriptor is opened before the old one is closed, so a failure here keeps the old
    // file readable.
    const int fd = ::open(path_.c_str(), (writable_ ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return;
    Unmap();
    close(fd_);
    fd_ = fd;
    if (!IdentityOf(fd_, identity_))
        identity_ = Identity();
    Map();
}

std::size_t DictionaryFile::Read(std::uint64_t offset, std::uint8_t *out, std::size_t length) const
{
    const std::uint64_t size = Size();
    std::size_t available = 0;
    // Size 100, offset 90, length 16: 10 bytes are copied and the remaining 6 are zeroed.
    if (offset < size)
        available = std::size_t(std::min<std::uint64_t>(length, size - offset));
    if (available > 0 && editing_) {
        std::memcpy(out, image_.data() + offset, available);
    } else if (available > 0 && map_ != nullptr) {
        std::memcpy(out, map_ + offset, available);
    } else if (available > 0) {
        const ssize_t got = pread(fd_, out, available, off_t(offset));
        // A short or failed pread leaves the rest of out to be zero-filled below.
        available = got > 0 ? std::size_t(got) : 0;
    }
    // The caller always gets length bytes, with zeros past what the file holds; the return value
    // counts only the real bytes.
    std::memset(out + available, 0, length - available);
    return available;
}

bool DictionaryFile::Write(std::uint64_t offset, const std::uint8_t *data, std::size_t length)
{
    // Writes go only to the in-memory image; the file itself is not touched here.
    if (!editing_)
        return false;
    // As with a file, writing past the end fills the hole with zeros.
    if (offset + length > image_.size())
        image_.resize(std::size_t(offset + length));
    std::memcpy(image_.data() + offset, data, length);
    edited_ = true;
    return true;
}

void DictionaryFile::BeginEdit(std::vector<std::uint8_t> content)
{
    image_ = std::move(content);
    editing_ = true;
    edited_ = false;
}

void DictionaryFile::EndEdit()
{
    editing_ = false;
    edited_ = false;
    // Swapping with an empty vector frees the image's storage, which clear would keep.
    std::vector<std::uint8_t>().swap(image_);
}

} // namespace dictionary
