#pragma once

#include "records/fields.hpp"

#include <vector>

namespace nuv::editors {

/// The records and fields that an editor's screens change only for good once the user leaves towards the graph. Unless
/// `write_back` has been called, they are put back as they were when the object goes, so that Ctrl-Q, Ctrl-C in an
/// error box or a fatal error drops their changes, while what the screens edit in place stays.
class WorkingCopies {
public:
    WorkingCopies() = default;
    WorkingCopies(const WorkingCopies&) = delete;
    WorkingCopies& operator=(const WorkingCopies&) = delete;
    ~WorkingCopies();

    /// Notes a record as it is now. A null one is passed over.
    template <Stored T>
    void add(T* record) {
        if (record)
            add_bytes(stored_bytes(*record));
    }
    template <Stored T>
    void add(T& record) {
        add_bytes(stored_bytes(record));
    }
    template <Stored T>
    void add(std::span<T> records) {
        for (T& record : records)
            add(record);
    }
    void add_bytes(std::span<u8> bytes);

    /// The changes stand: the screens' edits go back into the records for good.
    void write_back() { saved_.clear(); }

private:
    struct Saved {
        std::span<u8> place;
        std::vector<u8> bytes;
    };
    std::vector<Saved> saved_;
};

} // namespace nuv::editors
