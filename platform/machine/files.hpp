#pragma once

#include "platform/machine/result.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

/// Files by their DOS names. Drive C: is the user's folder and drive N: the installation, read-only. `\` and `/` both
/// divide, case and trailing blanks do not matter, and no name leaves the drives.
///
/// The names PRN, AUX, LPT1..3 and COM1..4 are ports: what is written to one becomes, when it is closed, a new file in
/// C:\SPOOL. NUL swallows what it gets.
namespace nuv::machine {

enum class Access { Read, ReadWrite };

/// An open file or port. Small reads are buffered.
class File {
public:
    /// A file that is not open.
    File();
    File(File&&) noexcept;
    File& operator=(File&&) noexcept;
    /// Closes, but abandons a replacement that was not closed.
    ~File();

    static Result<File> open(std::string_view name, Access access = Access::Read);
    /// Makes the file, or empties it.
    static Result<File> create(std::string_view name);
    /// Makes the file; `FileExists` when there is one.
    static Result<File> create_new(std::string_view name);
    /// Writes beside the file (or port), and takes its place only at a `close` after no failed write.
    static Result<File> replace(std::string_view name);

    bool is_open() const { return state_ != nullptr; }
    bool is_port() const;

    /// The number of bytes read, which is short only at the end of the file. The position does not move.
    Result<std::size_t> read_at(std::uint64_t position, std::span<std::byte> into);
    /// Writes everything or fails. The position does not move.
    DosError write_at(std::uint64_t position, std::span<const std::byte> bytes);

    /// The same at the current position, which moves on.
    Result<std::size_t> read(std::span<std::byte> into);
    DosError write(std::span<const std::byte> bytes);
    DosError write(std::string_view text);

    std::uint64_t position() const;
    void seek(std::uint64_t position);
    std::uint64_t size() const;
    DosError truncate(std::uint64_t size);

    DosError close();

private:
    struct State;
    explicit File(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

/// A stored record as the bytes to write, or to read into.
template <class T>
std::span<const std::byte> bytes_of(const T& record) {
    return std::as_bytes(std::span(&record, 1));
}
template <class T>
std::span<std::byte> writable_bytes_of(T& record) {
    return std::as_writable_bytes(std::span(&record, 1));
}

/// The whole contents of a file, text or not. One above 64 MB gives `ReadFault`.
Result<std::string> read_file(std::string_view name);
/// Gives a file new contents, or a port a job. After a failure the old file is as it was.
DosError replace_file(std::string_view name, std::string_view contents);
/// Adds to the end of a file, which is made if need be.
DosError append_file(std::string_view name, std::string_view contents);

DosError remove_file(std::string_view name);
/// `AccessDenied` when the new name is taken.
DosError rename_file(std::string_view from, std::string_view to);

/// Whether the name is that of a port, or NUL. An extension, a colon and a directory are ignored.
bool is_port_name(std::string_view name);

/// The status byte of a printer port: 90h (selected, not busy) when a job can be spooled, else 08h (I/O error).
std::uint8_t printer_status(int port);

/// A fault of the disk or device itself, by the critical-error numbers of DOS.
struct CriticalError {
    enum class Code : std::uint8_t { WriteProtected = 0, NotReady = 2, WriteFault = 10, ReadFault = 11 };

    Code code;
    char drive;              ///< 'C' or 'N'; 0 for a port.
    std::string_view device; ///< The port's name; empty for a disk.
};

enum class CriticalAnswer { Retry, Fail };
using CriticalErrorHandler = std::function<CriticalAnswer(const CriticalError&)>;

/// Sets who is asked after such a fault, and returns the previous handler. It may throw. With none, operations fail.
CriticalErrorHandler set_critical_error_handler(CriticalErrorHandler handler);

} // namespace nuv::machine
