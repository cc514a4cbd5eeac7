/*
 * Gives programs files under DOS names, on top of Linux descriptors. A `File` owns one `State`,
 * which stands for an ordinary file, a port whose output is collected as a job, or a replacement
 * written to a draft. Reads and writes take explicit offsets, and the position of `read` and
 * `write` is kept here, not in the descriptor. Everything ends in `State::finish`, which spools
 * the job, closes the file or renames the draft, so callers learn of late failures only through
 * `close`.
 */
#include "platform/machine/files.hpp"

#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/internal/descriptor.hpp"
#include "platform/machine/internal/paths.hpp"
#include "platform/machine/internal/spool.hpp"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace nuv::machine {
namespace {

constexpr std::size_t read_buffer_size = 16 * 1024;
constexpr std::uint64_t largest_whole_file = 64 * 1024 * 1024;

/// Repeats a system call while it is interrupted, or meets a fault of the disk that the user wants to retry.
template <class Call>
auto persist(char drive, CriticalError::Code fault, Call call) {
    for (;;) {
        const auto result = call();
        // Saved at once, because the handler called below may change `errno`. It is put back
        // before returning, as callers translate it with `dos_error`.
        const int error = errno;
        if (result >= 0)
            return result;
        const bool not_ready = error == ENXIO || error == ENODEV || error == ESTALE;
        const auto& ask = Attachment::current().critical_error_handler;
        // The user is asked about faults of the disk alone, and only if a handler is set. EINTR is
        // repeated without asking; other errors go straight back to the caller.
        const bool retry =
            (error == EIO || not_ready) && ask &&
            ask({.code = not_ready ? CriticalError::Code::NotReady : fault, .drive = drive}) == CriticalAnswer::Retry;
        if (!retry && error != EINTR) {
            errno = error;
            return result;
        }
    }
}

/// The place of a file that may be changed. As in DOS, a read-only file is that for everybody.
Result<HostPath> resolve_writable(std::string_view name) {
    auto place = resolve_path(name);
    if (!place)
        return place;
    struct stat status {};
    const bool exists = stat(place->path.c_str(), &status) == 0;
    // A missing file passes, so that it can be created. An existing one must be an ordinary file
    // with its owner's write bit: mode 0444 is refused even to a process that Linux would let
    // write. Drive N refuses all changes.
    if (place->drive == 'N' || (exists && (!S_ISREG(status.st_mode) || (status.st_mode & S_IWUSR) == 0)))
        return DosError::AccessDenied;
    return place;
}

} // namespace

struct File::State {
    Descriptor descriptor;
    char drive = 0;
    std::uint64_t position = 0;
    // Keeps a failed write or truncation until `finish`, which then does not put the draft in
    // place, even if the caller ignored the error.
    DosError write_error = DosError::None;

    std::vector<std::byte> buffer;
    // Where in the file the first byte of `buffer` lies.
    std::uint64_t buffer_position = 0;

    /// For a port: its name and what it has been sent.
    std::string port, job;

    /// For a replacement: the Linux paths of the new file and of the one that it replaces.
    bool replaces = false;
    std::string draft, target;

    // `finish` empties `draft` once the rename has succeeded. On any other way out the draft is
    // still named here and gets deleted, leaving the target as it was.
    ~State() {
        if (!draft.empty())
            unlink(draft.c_str());
    }

    static Result<File> open(std::string_view name, int flags);
    Result<std::size_t> read_unbuffered(std::uint64_t from, std::span<std::byte> into) const;
    DosError finish();
};

Result<File> File::State::open(std::string_view name, int flags) {
    auto state = std::make_unique<State>();
    state->port = port_of(name);
    if (!state->port.empty())
        return File(std::move(state));

    const auto place = flags == O_RDONLY ? resolve_path(name) : resolve_writable(name);
    if (!place)
        return place.error();
    state->drive = place->drive;
    state->descriptor = Descriptor(persist(place->drive, CriticalError::Code::ReadFault, [&] {
        // Without O_NONBLOCK, opening a named pipe could wait for its other end. The type check
        // below then refuses it, as it does a directory.
        return ::open(place->path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    }));
    if (!state->descriptor)
        return dos_error(errno, DosError::AccessDenied);
    if (struct stat status{}; fstat(state->descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return DosError::AccessDenied;
    return File(std::move(state));
}

Result<std::size_t> File::State::read_unbuffered(std::uint64_t from, std::span<std::byte> into) const {
    std::size_t done = 0;
    // `pread` may give less than asked, so it is repeated until the span is full or a count of 0
    // marks the end of the file. A short result therefore means the end, not a fault.
    while (done < into.size()) {
        const ssize_t count = persist(drive, CriticalError::Code::ReadFault, [&] {
            return pread(descriptor.get(), into.data() + done, into.size() - done, static_cast<off_t>(from + done));
        });
        if (count < 0)
            return DosError::ReadFault;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

DosError File::State::finish() {
    if (!port.empty())
        return spool_job(port, job);
    // Closing comes before the rename because it can still report a failed write, and the old file
    // must survive that.
    if (!descriptor.close())
        return dos_error(errno, DosError::WriteFault);
    if (!replaces)
        return DosError::None;
    if (failed(write_error))
        return write_error;
    if (std::rename(draft.c_str(), target.c_str()) != 0)
        return dos_error(errno, DosError::WriteFault);
    draft.clear();
    return DosError::None;
}

File::File() = default;
File::File(std::unique_ptr<State> state) : state_(std::move(state)) {}
File::File(File&&) noexcept = default;

File& File::operator=(File&& other) noexcept {
    // The old state moves into `previous`, whose destructor finishes it on return, just as if that
    // file had gone out of scope.
    const File previous(std::exchange(state_, std::move(other.state_)));
    return *this;
}

File::~File() {
    // A replacement takes effect through `close` alone. Dropped without it, the draft is deleted,
    // or the job for a port is not spooled.
    if (!state_ || state_->replaces)
        return;
    // Nobody can be told of a failure here, so nobody is asked about one.
    auto handler = state_->port.empty() ? nullptr : set_critical_error_handler(nullptr);
    (void)close();
    // Puts back the handler that was removed while the job was spooled.
    if (handler)
        set_critical_error_handler(std::move(handler));
}

Result<File> File::open(std::string_view name, Access access) {
    return State::open(name, access == Access::Read ? O_RDONLY : O_RDWR);
}

Result<File> File::create(std::string_view name) {
    return State::open(name, O_RDWR | O_CREAT | O_TRUNC);
}

Result<File> File::create_new(std::string_view name) {
    return State::open(name, O_RDWR | O_CREAT | O_EXCL);
}

Result<File> File::replace(std::string_view name) {
    auto state = std::make_unique<State>();
    state->replaces = true;
    state->port = port_of(name);
    if (!state->port.empty())
        return File(std::move(state));

    const auto place = resolve_writable(name);
    if (!place)
        return place.error();
    std::error_code error;
    // Follows symbolic links, so that the rename replaces the file a link points to and not the
    // link itself.
    const auto target = std::filesystem::weakly_canonical(place->path, error);
    if (error)
        return dos_error(error.value(), DosError::PathNotFound);

    // The long name keeps the draft out of the programs' file lists.
    const std::string draft = target.native() + '.' + std::to_string(getpid()) + ".draft";
    // The draft lies beside its target, which keeps the rename within one directory. The process
    // number keeps the drafts of two programs apart.
    state->descriptor = Descriptor(::open(draft.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!state->descriptor)
        return dos_error(errno, DosError::AccessDenied);
    // The draft takes over the target's name as a new file, so it has to be given the old
    // permissions.
    if (struct stat old{}; stat(target.c_str(), &old) == 0)
        fchmod(state->descriptor.get(), old.st_mode & ACCESSPERMS);
    state->drive = place->drive;
    // Set only now that the draft exists, because the destructor deletes whatever file this names.
    state->draft = draft;
    state->target = target;
    return File(std::move(state));
}

bool File::is_port() const {
    return state_ && !state_->port.empty();
}

Result<std::size_t> File::read_at(std::uint64_t position, std::span<std::byte> into) {
    if (!state_)
        return DosError::InvalidHandle;
    if (is_port() || into.empty())
        return std::size_t{0};
    // Requests of 8192 bytes or more go straight into the caller's memory, as the buffer would
    // save them little.
    if (into.size() >= read_buffer_size / 2)
        return state_->read_unbuffered(position, into);

    auto& buffer = state_->buffer;
    auto& start = state_->buffer_position;
    // The buffer serves a request only if it holds all of it. With bytes 0 to 16383 buffered, 100
    // bytes at 16300 would end at 16400, so the buffer is filled again from 16300. The test for a
    // position before `start` comes first, since the subtraction would wrap round.
    if (position < start || position - start > buffer.size() || position - start + into.size() > buffer.size()) {
        buffer.resize(read_buffer_size);
        start = position;
        const auto count = state_->read_unbuffered(position, buffer);
        // Cut to what was read; after a fault the buffer is empty, so no stale bytes can be
        // served.
        buffer.resize(count.value_or(0));
        if (!count)
            return count;
    }
    // Near the end of the file there may be less than asked: with 50 bytes left, a request for 100
    // gets 50.
    const std::size_t count = std::min<std::size_t>(into.size(), buffer.size() - (position - start));
    std::copy_n(buffer.data() + (position - start), count, into.data());
    return count;
}

DosError File::write_at(std::uint64_t position, std::span<const std::byte> bytes) {
    if (!state_)
        return DosError::InvalidHandle;
    if (is_port()) {
        // A port has no positions: output is added in the order of the calls and leaves at
        // `finish`.
        state_->job.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return DosError::None;
    }
    // The buffer may cover the bytes about to change, so the next small read has to fetch them
    // again.
    state_->buffer.clear();
    while (!bytes.empty()) {
        const ssize_t count = persist(state_->drive, CriticalError::Code::WriteFault, [&] {
            return pwrite(state_->descriptor.get(), bytes.data(), bytes.size(), static_cast<off_t>(position));
        });
        if (count < 0)
            return state_->write_error = dos_error(errno, DosError::WriteFault);
        // `pwrite` may take only a part; the rest follows from where it stopped.
        position += static_cast<std::size_t>(count);
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return DosError::None;
}

Result<std::size_t> File::read(std::span<std::byte> into) {
    const auto count = read_at(position(), into);
    // A failed read counts as 0 bytes and leaves the position where it was.
    seek(position() + count.value_or(0));
    return count;
}

DosError File::write(std::span<const std::byte> bytes) {
    const DosError error = write_at(position(), bytes);
    // After a failure the position stays, although some of the bytes may already be in the file.
    if (!failed(error))
        seek(position() + bytes.size());
    return error;
}

DosError File::write(std::string_view text) {
    return write(std::as_bytes(std::span(text)));
}

std::uint64_t File::position() const {
    return state_ ? state_->position : 0;
}

void File::seek(std::uint64_t position) {
    if (state_)
        state_->position = position;
}

std::uint64_t File::size() const {
    struct stat status {};
    return state_ && fstat(state_->descriptor.get(), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

DosError File::truncate(std::uint64_t size) {
    if (!state_)
        return DosError::InvalidHandle;
    state_->buffer.clear();
    // For a port this does nothing and succeeds.
    if (is_port() || ftruncate(state_->descriptor.get(), static_cast<off_t>(size)) == 0)
        return DosError::None;
    return state_->write_error = dos_error(errno, DosError::AccessDenied);
}

DosError File::close() {
    // The state is taken out first, so the `File` is empty whatever `finish` returns, and a second
    // `close` does nothing and reports no error.
    const std::unique_ptr<State> state = std::move(state_);
    return state ? state->finish() : DosError::None;
}

Result<std::string> read_file(std::string_view name) {
    auto file = File::open(name);
    if (!file)
        return file.error();
    if (file->size() > largest_whole_file)
        return DosError::ReadFault;
    std::string contents(file->size(), '\0');
    const auto count = file->read(std::as_writable_bytes(std::span(contents)));
    if (!count)
        return count.error();
    // The file may have shrunk since its size was taken, so the string is cut to what was read.
    contents.resize(*count);
    return contents;
}

DosError replace_file(std::string_view name, std::string_view contents) {
    auto file = File::replace(name);
    if (!file)
        return file.error();
    const DosError error = file->write(contents);
    // After a failed write the `File` goes without `close`, which discards the draft and keeps the
    // old contents.
    return failed(error) ? error : file->close();
}

DosError append_file(std::string_view name, std::string_view contents) {
    auto file = File::open(name, Access::ReadWrite);
    // Only a missing file is created; any other error, such as denied access, is returned below.
    if (file.error() == DosError::FileNotFound)
        file = File::create(name);
    if (!file)
        return file.error();
    const std::uint64_t old_size = file->size();
    // If the disk fills up halfway, the part already added is cut off again, and the caller gets
    // the error of the write, not that of the truncation.
    if (const DosError error = file->write_at(old_size, std::as_bytes(std::span(contents))); failed(error)) {
        (void)file->truncate(old_size);
        return error;
    }
    return file->close();
}

DosError remove_file(std::string_view name) {
    // Linux lets a read-only file be unlinked if its directory is writable, so the check for
    // read-only files has to happen here.
    const auto place = resolve_writable(name);
    if (!place)
        return place.error();
    return unlink(place->path.c_str()) == 0 ? DosError::None : dos_error(errno, DosError::AccessDenied);
}

DosError rename_file(std::string_view from, std::string_view to) {
    const auto source = resolve_writable(from);
    if (!source)
        return source.error();
    const auto target = resolve_writable(to);
    if (!target)
        return target.error();
    if (access(source->path.c_str(), F_OK) != 0)
        return DosError::FileNotFound;
    // `rename` on Linux would silently replace an existing target, so that case is refused
    // beforehand.
    if (is_port_name(to) || access(target->path.c_str(), F_OK) == 0)
        return DosError::AccessDenied;
    return std::rename(source->path.c_str(), target->path.c_str()) == 0 ? DosError::None
                                                                        : dos_error(errno, DosError::AccessDenied);
}

CriticalErrorHandler set_critical_error_handler(CriticalErrorHandler handler) {
    return std::exchange(Attachment::current().critical_error_handler, std::move(handler));
}

} // namespace nuv::machine
