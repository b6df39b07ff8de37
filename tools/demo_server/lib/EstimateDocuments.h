#pragma once
// The estimate server's documents: the rows of a posted estimate (the "order" list of the JSON the
// program sends as the form field "data") written as a PDF table (libharu, a Cyrillic TrueType
// font, page streams left uncompressed) or as an XLSX workbook (libxlsxwriter).

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace demo_server {

struct EstimateRow {
  double number = 0;
  std::string name, description;
  long long count = 0;
  double price = 0, fullPrice = 0;
};

// The total sums the rows of whole numbers: a row numbered with hundredths (7.01) is a part of
// the row of its whole number (a kitchen set's module), whose price already holds it.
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

// The table a factory's estimate exporter lays out (the form field "data" of the company estimate
// export): cells by row and column number, and the widths of some columns in 1/256 of a
// character.
struct TableCell {
  int row = 0, column = 0;
  std::string value;
};
struct ExportTable {
  std::vector<TableCell> cells;
  std::vector<std::pair<int, int>> columnWidths;  // column number, width
};

// Reads the table JSON ({"columnsSize":[{"number","size"}],"rows":[{"rowNumber",
// "exportModuleCells":[{"value","columnNumber"}]}]}), or the export lines an exporter sends
// without a layout of its own (a list of {"vendorCode","name","amount","price"}), laid out as code,
// name, amount, unit price and sum with the total under them. None with `error` naming what is
// wrong; a row or column number below 0 or over the sheet's limits is wrong.
std::optional<ExportTable> ParseExportTable(const std::string& json, std::string& error);

// The XLSX workbook of `table`: one sheet «Смета»; a cell whose text is a plain decimal number (a
// point or a comma before its fraction, no leading zero) is written as a number, every other as
// text. Written in `scratch` and read back as ExportXlsx is; empty with `error` set on failure.
std::string ExportTableXlsx(const ExportTable& table, const std::filesystem::path& scratch, std::string& error);

// The tables of the estimate server's form endpoint (its field "JSON"): "complexFurnitures" (one
// table) or "complexFurnituresList" (several), each a flat list of cells row after row (a null cell
// is empty), "tableColumns" the number of columns of each and "titles" their headings. A document
// with neither lists its "estimateDataList" lines as one table (№, name, amount, price, sum).
struct TitledTable {
  std::string title;
  int columns = 0;
  std::vector<std::vector<std::string>> rows;
};
// None with `error` naming what is wrong (no JSON object, no tables, a column count that is no
// positive number or over 64, cells that are neither text, number nor null, cells that do not fill
// their last row).
std::optional<std::vector<TitledTable>> ParseEstimateTables(const std::string& json, std::string& error);

// The tables one under another on one sheet: a table's title, its rows, an empty row after it.
ExportTable StackedTables(const std::vector<TitledTable>& tables);

// The PDF document of the tables: each one's title, then its rows in columns of equal width, the
// first row of a table repeated at the top of every page it runs on. Empty with `error` set when
// the document cannot be made.
std::string TablesPdf(const std::vector<TitledTable>& tables, const std::filesystem::path& font, std::string& error);

// UTF-8 text in Windows-1251 (the PDF font's encoding); characters it has not become '?'.
std::string ToCp1251(const std::string& utf8);

}  // namespace demo_server
