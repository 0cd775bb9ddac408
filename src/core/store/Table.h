// A fixed-bound, 1-based table of records. Storage grows on demand so that an empty table costs
// nothing; touching an index outside 1..Bound throws RunTimeError, which the code using the table
// traps as its own failure rule says. Records above a table's count keep their text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace gallowsby {

// The program's "run-time error": a table index out of range, a malformed number, and the like.
class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Record, std::int64_t Bound> class Table {
public:
    Record& operator[](std::int64_t index) {
        check(index);
        const auto slot = static_cast<std::size_t>(index - 1);
        if (slot >= records_.size()) records_.resize(slot + 1);
        return records_[slot];
    }

    // Reading a record that was never stored gives an empty record.
    const Record& operator[](std::int64_t index) const {
        check(index);
        const auto slot = static_cast<std::size_t>(index - 1);
        if (slot >= records_.size()) return empty();
        return records_[slot];
    }

    // Reserves room for records 1..count (clamped to the bound); a speed hint, not a change.
    void reserve(std::int64_t count) {
        if (count > Bound) count = Bound;
        if (count > 0) records_.reserve(static_cast<std::size_t>(count));
    }

    // How many records have storage (not the table's count).
    std::int64_t stored() const { return static_cast<std::int64_t>(records_.size()); }

private:
    static void check(std::int64_t index) {
        if (index < 1 || index > Bound)
            throw RunTimeError("Subscript out of range: " + std::to_string(index));
    }
    static const Record& empty() {
        static const Record blank{};
        return blank;
    }

    std::vector<Record> records_;
};

} // namespace gallowsby
