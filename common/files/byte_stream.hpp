#pragma once

#include "records/fields.hpp"

namespace nuv {

/// Thrown when a `ByteReader` is asked for more than it has left.
struct EndOfBytes {};

/// Reads stored records one after the other from a file's contents, which must outlive it. A read that would pass
/// the end throws `EndOfBytes` and changes nothing.
class ByteReader {
public:
    explicit ByteReader(std::string_view contents) : rest_(contents) {}

    /// The next record.
    template <Stored T>
    T read() {
        T record;
        read_bytes(stored_bytes(record));
        return record;
    }

    /// The same into its place.
    template <Stored T>
    void read(T& record) {
        read_bytes(stored_bytes(record));
    }

    /// Fills an array of records.
    template <Stored T>
    void read_array(std::span<T> records) {
        read_bytes({reinterpret_cast<u8*>(records.data()), records.size_bytes()});
    }

    /// Fills bytes, such as those of `bytes_from_to`.
    void read_bytes(std::span<u8> bytes);

    void skip(std::size_t count) { take(count); }
    std::size_t remaining() const { return rest_.size(); }

private:
    std::string_view take(std::size_t count);

    std::string_view rest_;
};

/// Gathers stored records into a file's contents.
class ByteWriter {
public:
    template <Stored T>
    void write(const T& record) {
        write_bytes(stored_bytes(record));
    }

    /// Writes an array of records.
    template <class T>
    requires Stored<std::remove_const_t<T>>
    void write_array(std::span<T> records) {
        write_bytes({reinterpret_cast<const u8*>(records.data()), records.size_bytes()});
    }

    void write_bytes(std::span<const u8> bytes) { contents_.append(bytes.begin(), bytes.end()); }

    /// What was written, for `machine::replace_file`.
    const std::string& contents() const { return contents_; }

private:
    std::string contents_;
};

} // namespace nuv
