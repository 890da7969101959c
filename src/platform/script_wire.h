#pragma once

#include <QByteArray>

#include <optional>

#include "platform/script_line.h"

namespace halvane::platform {

// Requests and answers of the scripting interface as bytes, for a line that carries bytes only
// (the Windows instance channel). Each is one JSON object in UTF-8; whatever does not decode to
// a whole request or answer is refused.
QByteArray encodeScriptRequest(const ScriptRequest& request);
std::optional<ScriptRequest> decodeScriptRequest(const QByteArray& bytes);

// The running instance's answer: a refusal (`result` not done), or done with the status.
QByteArray encodeScriptAnswer(const ScriptResult& result, const ScriptStatus& status);
// Done or Refused; nothing when the bytes are not an answer.
std::optional<ScriptClient::Answer> decodeScriptAnswer(const QByteArray& bytes);

}  // namespace halvane::platform
