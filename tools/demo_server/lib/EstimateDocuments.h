#pragma once
// The estimate server's documents: the rows of a posted estimate (the "order" list of the JSON the
// program sends as the form field "data") written as a PDF table (libharu, a Cyrillic TrueType
// font, page streams left uncompressed) or as an XLSX workbook (libxlsxwriter).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace demo_server {

struct EstimateRow {
  double number = 0;
  std::string name, description;
  long long count = 0;
  double price = 0, fullPrice = 0;
};

struct Estimate {
  std::vector<EstimateRow> rows;
  double total = 0;
};

// Reads the estimate JSON. None with `error` naming what is wrong (no JSON object, no "order"
// list, a row that is no object or whose numbers are not numbers).
std::optional<Estimate> ParseEstimate(const std::string& json, std::string& error);

// The first installed TrueType font that has Cyrillic letters (DejaVu Sans first); empty when none.
std::filesystem::path FindCyrillicFont();

// The PDF document of `estimate`, a header row on every page and the total after the last row.
// Empty with `error` set when the document cannot be made (the font cannot be read, say).
std::string EstimatePdf(const Estimate& estimate, const std::filesystem::path& font, std::string& error);

// The XLSX workbook of `estimate`: one sheet «Смета», a header row, one row per line (numbers as
// numbers) and the total. The workbook is written in `scratch` (a folder of the caller's) and read
// back; empty with `error` set on failure.
std::string EstimateXlsx(const Estimate& estimate, const std::filesystem::path& scratch, std::string& error);

// UTF-8 text in Windows-1251 (the PDF font's encoding); characters it has not become '?'.
std::string ToCp1251(const std::string& utf8);

}  // namespace demo_server
