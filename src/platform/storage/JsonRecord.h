#pragma once

// For .cpp files: it brings in the whole JSON library.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Makes a struct a JSON record whose member names are its field names. Members missing from a text keep the values
/// of a default-made record, so that older saved texts still read.
#define PLATFORM_JSON_RECORD(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace platform {

/// A text that does not hold the record that was asked for.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The record as compact JSON text.
template <class Record>
std::string ToJsonText(const Record& record) {
    return nlohmann::json(record).dump();
}

/// The record that the text holds; a text that is not JSON or does not fit the record is a `RecordError`.
template <class Record>
Record ParseRecord(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<Record>();
    } catch (const nlohmann::json::exception& error) {
        throw RecordError(std::string("cannot read a record from this text: ") + error.what());
    }
}

/// As `ParseRecord`, but a text that does not hold the record gives nothing.
template <class Record>
std::optional<Record> TryParseRecord(std::string_view text) {
    try {
        return ParseRecord<Record>(text);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

}  // namespace platform
