#pragma once

#include "engine/base/Fields.h"
#include "protocol/ErrorCode.h"

// What every answer of the server says, whatever it carries.
struct ResponseStatus {
    static constexpr int success = 1;

    void Fields(FieldList& fields);

    bool IsSuccess() const { return code == success; }
    bool Is(ErrorCode error) const { return code == static_cast<int>(error); }

    // `success`, or else an ErrorCode, though a server may know more of those than the game does.
    int code = 0;
    std::string message;
};

// The envelope of an answer.
template <class T>
struct ResponseBody : ResponseStatus {
    ResponseBody() = default;
    explicit ResponseBody(int answerCode) { code = answerCode; }
    explicit ResponseBody(ErrorCode error) : ResponseBody(static_cast<int>(error)) {}

    void Fields(FieldList& fields)
    {
        ResponseStatus::Fields(fields);
        FIELDS(data);
    }

    std::optional<T> data;
};

// The T of an answer whose data nobody reads. It accepts anything, and is written as null.
struct NoData {};

DECLARE_FIELD_TRAITS(NoData);
