#pragma once

#include <string>
#include <string_view>

namespace kingdoms {

std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Makes text inert as HTML content or as a quoted attribute value.
std::string escapeHtml(std::string_view text);
/// Percent-encodes text as the value of a query or a form field.
std::string encodeUrl(std::string_view text);
/// Spells control bytes as \xNN, so that outside text cannot forge log lines or steer a terminal.
std::string escapeControls(std::string_view text);

/// Whether this is an http or https address free of blanks and control bytes.
bool isWebUrl(std::string_view url);

}  // namespace kingdoms
