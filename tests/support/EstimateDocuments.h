#pragma once
// Readers of the estimate documents the demo server writes: the PDF's literal strings (its page
// streams are uncompressed; the font's encoding is Windows-1251) and page count, and the cells
// of an XLSX workbook's first sheet. Test programs that include this link tools_demo_factory (its
// zip reader) and tools_demo_server.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tools/demo_factory/lib/ZipArchive.h"
#include "tools/demo_server/lib/EstimateDocuments.h"

namespace testing_support {

// The PDF's literal strings, octal and character escapes undone, in the order they are drawn.
inline std::vector<std::string> PdfStrings(const std::string& pdf) {
  std::vector<std::string> out;
  for (std::size_t at = pdf.find('('); at != std::string::npos; at = pdf.find('(', at)) {
    std::string text;
    std::size_t i = at + 1;
    for (int depth = 1; i < pdf.size(); ++i) {
      const char c = pdf[i];
      if (c == '\\' && i + 1 < pdf.size()) {
        const char n = pdf[++i];
        if (n >= '0' && n <= '7') {
          int value = 0, digits = 0;
          while (digits < 3 && i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '7') value = value * 8 + (pdf[i++] - '0'), ++digits;
          --i;
          text += static_cast<char>(value);
        } else {
          text += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
        }
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) break;
      text += c;
    }
    out.push_back(text);
    at = i + 1;
  }
  return out;
}

// True when the PDF draws `utf8` as one string.
inline bool PdfDraws(const std::string& pdf, const std::string& utf8) {
  const std::vector<std::string> strings = PdfStrings(pdf);
  const std::string wanted = demo_server::ToCp1251(utf8);
  for (const std::string& s : strings)
    if (s == wanted) return true;
  return false;
}

inline int PdfPages(const std::string& pdf) {
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The cells of the workbook's first sheet by reference ("B2"): inline strings and numbers.
inline std::map<std::string, std::string> SheetCells(const std::string& xlsx) {
  std::string error;
  const auto zip = demo_factory::ZipArchive::FromBytes(xlsx, error);
  EXPECT_TRUE(zip) << error;
  if (!zip) return {};
  const auto sheet = zip->Read("xl/worksheets/sheet1.xml", error);
  EXPECT_TRUE(sheet) << error;
  if (!sheet) return {};
  std::map<std::string, std::string> cells;
  const std::regex cell(R"re(<c r="([A-Z]+[0-9]+)"[^>]*>(?:<v>([^<]*)</v>|<is><t>([^<]*)</t></is>))re");
  for (std::sregex_iterator it(sheet->begin(), sheet->end(), cell), end; it != end; ++it)
    cells[(*it)[1]] = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
  return cells;
}

}  // namespace testing_support
