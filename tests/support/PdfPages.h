#pragma once

// The pages of a PDF file, counted by their page objects; -1 when the file is missing
// or is no PDF.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline int pdfPages(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!pdf.starts_with("%PDF"))
        return -1;
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}
