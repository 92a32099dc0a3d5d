#pragma once

// Runs the sqlite3 command-line tool on a database file, so that tests check
// what really is on disk independently of the code under test.

#include <cstdio>
#include <string>

#ifndef JQ_SQLITE3_TOOL
#error "JQ_SQLITE3_TOOL must name the sqlite3 program"
#endif

inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The tool's standard output for one SQL text ("|" between columns, one line a row).
inline std::string SqliteTool(const std::string& file, const std::string& sql) {
    const std::string command = std::string(JQ_SQLITE3_TOOL) + " -batch " + ShellQuote(file) + " " + ShellQuote(sql);
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "<popen failed>";
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
    pclose(pipe);
    return out;
}
