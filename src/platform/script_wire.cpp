/*
 * Turns scripting requests and answers into compact JSON objects and back. A fixed table pairs
 * each method with its name, and both encoding and decoding walk it, so a name is written and read
 * the same way. Decoding goes through three helpers that each yield nothing on a missing field or
 * a wrong type, so a request or answer lacking a field, or holding one of the wrong kind, is
 * refused whole. StartWhenDone's conditions travel in a nested object, converted by whenDoneToMap
 * and whenDoneFromMap.
 */
#include "platform/script_wire.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/when_done_request.h"

#include <array>
#include <utility>

namespace halvane::platform {

namespace {

using Method = ScriptRequest::Method;

// Each of the eight methods appears once. A method missing here would be encoded without a
// "method" key, and the decoder would then refuse it.
constexpr std::array<std::pair<Method, const char*>, 8> kMethodNames{{
    {Method::StartCountdown, "StartCountdown"},
    {Method::StartAt, "StartAt"},
    {Method::StartCpuIdle, "StartCpuIdle"},
    {Method::Stop, "Stop"},
    {Method::RunNow, "RunNow"},
    {Method::Status, "Status"},
    {Method::StartWhenDone, "StartWhenDone"},
    {Method::Postpone, "Postpone"},
}};

// Bytes that parse but hold an array or a bare value are refused in the same way as bytes that do
// not parse.
std::optional<QJsonObject> objectOf(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

// A whole number that fits in 53 bits (exact in a JSON number), or nothing.
std::optional<qint64> integerOf(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    constexpr double kLimit = 9007199254740992.0;  // 2^53
    // The negated comparison also refuses NaN. The round trip through qint64 refuses fractions:
    // 2.5 becomes 2, and 2.0 differs from 2.5.
    if (!(number > -kLimit && number < kLimit) ||
        number != static_cast<double>(static_cast<qint64>(number))) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

std::optional<QString> textOf(const QJsonObject& object, const char* name) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.toString();
}

}  // namespace

// Every number and the action are written whatever the method, because the decoder requires all of
// them. The unused ones go out as their zero or empty defaults.
QByteArray encodeScriptRequest(const ScriptRequest& request) {
    QJsonObject object;
    for (const auto& [method, name] : kMethodNames) {
        if (method == request.method) {
            object.insert(QStringLiteral("method"), QLatin1String(name));
        }
    }
    object.insert(QStringLiteral("seconds"), static_cast<double>(request.seconds));
    object.insert(QStringLiteral("unixSeconds"), static_cast<double>(request.unixSeconds));
    object.insert(QStringLiteral("minutes"), static_cast<double>(request.minutes));
    object.insert(QStringLiteral("percent"), static_cast<double>(request.percent));
    object.insert(QStringLiteral("action"), request.action);
    if (request.method == Method::StartWhenDone) {
        object.insert(QStringLiteral("conditions"),
                      QJsonObject::fromVariantMap(whenDoneToMap(request.whenDone)));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ScriptRequest> decodeScriptRequest(const QByteArray& bytes) {
    const auto object = objectOf(bytes);
    if (!object) {
        return std::nullopt;
    }
    const auto methodName = textOf(*object, "method");
    const auto seconds = integerOf(*object, "seconds");
    const auto unixSeconds = integerOf(*object, "unixSeconds");
    const auto minutes = integerOf(*object, "minutes");
    const auto percent = integerOf(*object, "percent");
    const auto action = textOf(*object, "action");
    // All five fields are required for every method, Status included.
    if (!methodName || !seconds || !unixSeconds || !minutes || !percent || !action) {
        return std::nullopt;
    }
    // A method name that is not in the table falls through to nothing.
    for (const auto& [method, name] : kMethodNames) {
        if (*methodName == QLatin1String(name)) {
            ScriptRequest request;
            request.method = method;
            request.seconds = *seconds;
            request.unixSeconds = *unixSeconds;
            request.minutes = *minutes;
            request.percent = *percent;
            request.action = *action;
            // A StartWhenDone without a conditions object is refused here. A conditions object
            // with a bad key or value is not refused: whenDoneFromMap records that in
            // whenDone.problem, and the running instance reports it.
            if (method == Method::StartWhenDone) {
                const QJsonValue conditions = object->value(QStringLiteral("conditions"));
                if (!conditions.isObject()) {
                    return std::nullopt;
                }
                request.whenDone = whenDoneFromMap(conditions.toObject().toVariantMap());
            }
            return request;
        }
    }
    return std::nullopt;
}

// A refusal carries only the error name and message. A done answer carries only the status fields
// the client decodes.
QByteArray encodeScriptAnswer(const ScriptResult& result, const ScriptStatus& status) {
    QJsonObject object;
    if (!result.done()) {
        object.insert(QStringLiteral("error"), result.errorName);
        object.insert(QStringLiteral("message"), result.message);
    } else {
        object.insert(QStringLiteral("trigger"), status.trigger);
        object.insert(QStringLiteral("action"), status.action);
        object.insert(QStringLiteral("secondsLeft"), static_cast<double>(status.secondsLeft));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ScriptClient::Answer> decodeScriptAnswer(const QByteArray& bytes) {
    const auto object = objectOf(bytes);
    if (!object) {
        return std::nullopt;
    }
    ScriptClient::Answer answer;
    // The mere presence of "error" selects a refusal. An empty error name is refused, because an
    // empty name means done.
    if (object->contains(QStringLiteral("error"))) {
        const auto error = textOf(*object, "error");
        const auto message = textOf(*object, "message");
        if (!error || error->isEmpty() || !message) {
            return std::nullopt;
        }
        answer.outcome = ScriptClient::Answer::Outcome::Refused;
        answer.message = *message;
        return answer;
    }
    const auto trigger = textOf(*object, "trigger");
    const auto action = textOf(*object, "action");
    const auto secondsLeft = integerOf(*object, "secondsLeft");
    // These bounds keep secondsLeft within quint32, so the cast below is exact.
    if (!trigger || !action || !secondsLeft || *secondsLeft < 0 || *secondsLeft > 0xFFFFFFFFll) {
        return std::nullopt;
    }
    answer.outcome = ScriptClient::Answer::Outcome::Done;
    // The aggregate order is trigger, action, secondsLeft. The deadline is not on the wire, so it
    // stays 0.
    answer.status = ScriptStatus{*trigger, *action, static_cast<quint32>(*secondsLeft)};
    return answer;
}

}  // namespace halvane::platform
