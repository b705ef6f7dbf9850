/*
 * Hands each log line to the live captures first and then, if the print settings allow, to stderr.
 * The level helpers all go through Write, which reads the capture list and the print settings held
 * here.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
LogLevel printLevel = LogLevel::INFO;
bool printing = true;
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::INFO, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::WARNING, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::ERROR, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    for (LogCapture* capture : Captures()) capture->lines_.push_back({level, std::string(text)});
    if (!printing || level < printLevel) return;
    // Indexed by the numeric value of LogLevel, so the order must follow the enum: WARNING is 1
    // and picks "warning".
    static const char* const prefixes[] = {"info", "warning", "error"};
    // A string_view need not end in a null, so the precision bounds what is printed.
    std::fprintf(stderr, "[%s] %.*s\n", prefixes[static_cast<int>(level)],
                 static_cast<int>(text.size()), text.data());
}

void Log::SetPrintLevel(LogLevel level) {
    printLevel = level;
}
void Log::SetPrinting(bool on) {
    printing = on;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::erase(Captures(), this);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
