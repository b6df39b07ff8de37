/*
 * Turns posted estimate JSON into PDF or XLSX bytes in two stages: a parser checks the JSON and
 * fills plain structs, then a writer lays those out. Single estimates go from ParseEstimate to
 * EstimatePdf or EstimateXlsx. Titled tables go from ParseEstimateTables to TablesPdf, or through
 * StackedTables into the flat cell list that ExportTableXlsx writes, the same list
 * ParseExportTable makes. PDF text passes through ToCp1251 because the font is opened with that
 * one-byte encoding, and workbooks pass through a scratch file. A failure comes back as an empty
 * result with the reason in `error`.
 */
#include "tools/demo_server/lib/EstimateDocuments.h"

#include <hpdf.h>
#include <xlsxwriter.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

namespace demo_server {

namespace {

// A number of the estimate: JSON numbers only; a missing key is 0.
bool ReadNumber(const nlohmann::json& row, const char* key, double& out, std::string& error, std::size_t index) {
  const auto it = row.find(key);
  // `out` is left untouched for a missing or null key, so the 0 comes from the caller, who must
  // initialise the variable first.
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_number()) {
    // `index` counts from 0 and messages count from 1: index 0 is reported as "row 1".
    error = "row " + std::to_string(index + 1) + ": \"" + key + "\" is not a number";
    return false;
  }
  out = it->get<double>();
  if (!std::isfinite(out)) {
    error = "row " + std::to_string(index + 1) + ": \"" + key + "\" is not finite";
    return false;
  }
  return true;
}

// A number worked out of a row's numbers (a sum, a running total, a price per unit) that left the
// finite numbers: no document shows "inf", so the row is refused.
bool Finite(double value, const char* what, std::string& error, std::size_t index) {
  if (std::isfinite(value)) return true;
  error = "row " + std::to_string(index + 1) + ": " + what + " is beyond the numbers a document holds";
  return false;
}

// Same contract as ReadNumber: a missing or null key succeeds and leaves `out` as it was, and any
// other non-string is refused, so a number sent as a name is an error.
bool ReadText(const nlohmann::json& row, const char* key, std::string& out, std::string& error, std::size_t index) {
  const auto it = row.find(key);
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = "row " + std::to_string(index + 1) + ": \"" + key + "\" is not text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// "12 345,50": the Russian way, a space between thousands and a decimal comma.
std::string Money(double value) {
  char buffer[64];
  // The sign is dropped here and put back at the end, so that grouping counts digits only;
  // "-123456" would otherwise get a space right after the minus.
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(value));
  std::string digits(buffer);
  const std::size_t dot = digits.find('.');
  std::string whole = digits.substr(0, dot), out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A space goes in wherever the digits still to come are a multiple of three. For 12345.5 the
    // whole part is "12345"; at i = 2 three digits remain, which gives "12 345" and then ",50".
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ' ';
    out += whole[i];
  }
  return (value < 0 ? "-" : "") + out + "," + digits.substr(dot + 1);
}

// Short form of a number: a whole value prints without decimals (7 gives "7"), another with up to
// six significant digits (7.01 gives "7.01").
std::string Count(double number) {
  char buffer[32];
  if (number == std::floor(number)) std::snprintf(buffer, sizeof buffer, "%.0f", number);
  else std::snprintf(buffer, sizeof buffer, "%g", number);
  return buffer;
}

// The error state of one document, handed to libharu as the callback's user data; code 0 means
// nothing has failed yet.
struct PdfError {
  HPDF_STATUS code = 0;
  HPDF_STATUS detail = 0;
};

// Returns normally instead of throwing through the C library, so drawing carries on after an error
// and the writers look at the stored code at the end. Only the first error is kept, since later
// ones are often just its consequences.
void OnPdfError(HPDF_STATUS code, HPDF_STATUS detail, void* data) {
  auto* error = static_cast<PdfError*>(data);
  if (error->code == 0) *error = {code, detail};
}

// Lets unique_ptr own the document. HPDF_Free also releases the pages and fonts made from it, so
// those handles are never freed on their own.
struct DocDeleter {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};

// Sizes are in PDF points, 1/72 inch, and the page is A4. The origin is the bottom left corner, so
// moving down the page means making y smaller.
constexpr float kPageWidth = 595.0f, kPageHeight = 842.0f, kMargin = 40.0f;
constexpr float kRow = 16.0f, kFontSize = 9.0f;
// Column left edges and widths: №, name, count, price, sum.
constexpr float kColumnX[] = {kMargin, kMargin + 32, kMargin + 32 + 255, kMargin + 32 + 255 + 50, kMargin + 32 + 255 + 50 + 87};
// These must agree with the edges in kColumnX, which add up the same widths by hand. They sum to
// 515, exactly the page width of 595 less two margins of 40.
constexpr float kColumnW[] = {32, 255, 50, 87, 91};

// `text` cut (with "…" as "...") to fit `width` at the page's current font.
std::string Fit(HPDF_Page page, std::string text, float width) {
  // Expects CP1251 bytes, where one byte is one character; on UTF-8 the pop_back below could leave
  // half a letter. If even the dots are too wide, the text empties and "..." is returned anyway.
  if (HPDF_Page_TextWidth(page, text.c_str()) <= width) return text;
  while (!text.empty() && HPDF_Page_TextWidth(page, (text + "...").c_str()) > width) text.pop_back();
  return text + "...";
}

// Draws one line of text in a cell whose bottom left corner is (x, y). The page's font must be set
// beforehand, because both the cutting and the right alignment measure with it.
void Cell(HPDF_Page page, float x, float y, float width, const std::string& text, bool right) {
  // Three points of padding on each side: the 255 wide name column leaves 249 for text.
  const std::string fitted = Fit(page, text, width - 6);
  const float tx = right ? x + width - 3 - HPDF_Page_TextWidth(page, fitted.c_str()) : x + 3;
  // libharu accepts text output only between BeginText and EndText, and line drawing only outside
  // them, so each cell closes its text block before any rule is drawn.
  HPDF_Page_BeginText(page);
  HPDF_Page_TextOut(page, tx, y + 4.5f, fitted.c_str());
  HPDF_Page_EndText(page);
}

// Rules a line across the whole table, from x = 40 to 464 + 91 = 555, the right margin.
void RowLine(HPDF_Page page, float y) {
  HPDF_Page_MoveTo(page, kMargin, y);
  HPDF_Page_LineTo(page, kColumnX[4] + kColumnW[4], y);
  HPDF_Page_Stroke(page);
}

}  // namespace

std::optional<Estimate> ParseEstimate(const std::string& json, std::string& error) {
  // With exceptions switched off, malformed JSON yields a discarded value instead of a throw, and
  // the next check turns it into an ordinary error.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = "the estimate is no JSON object";
    return std::nullopt;
  }
  const auto order = parsed.find("order");
  if (order == parsed.end() || !order->is_array()) {
    error = "the estimate has no \"order\" list";
    return std::nullopt;
  }
  Estimate estimate;
  for (std::size_t i = 0; i < order->size(); ++i) {
    const nlohmann::json& line = (*order)[i];
    if (!line.is_object()) {
      error = "row " + std::to_string(i + 1) + " is no object";
      return std::nullopt;
    }
    EstimateRow row;
    double count = 0;
    // The chain stops at the first bad field, so `error` describes that one. Absent fields pass
    // and keep their initial values.
    if (!ReadNumber(line, "number", row.number, error, i) || !ReadText(line, "name", row.name, error, i) ||
        !ReadText(line, "description", row.description, error, i) || !ReadNumber(line, "count", count, error, i) ||
        !ReadNumber(line, "price", row.price, error, i) || !ReadNumber(line, "fullPrice", row.fullPrice, error, i))
      return std::nullopt;
    // Rounds to the nearest whole, halves away from zero: 2.5 becomes 3.
    row.count = std::llround(count);
    // Numbered to the hundredths, as the program numbers a piece's parts (7.01 under row 7).
    row.number = std::round(row.number * 100.0) / 100.0;
    // Fills in a missing sum from the unit price: price 250 and count 3 give 750. A count of 0 is
    // taken as 1 here, so a priced row without a count still costs its price.
    if (row.fullPrice == 0 && row.price != 0) row.fullPrice = row.price * static_cast<double>(std::max(row.count, 1LL));
    // A part's row (its number has hundredths) is already in the price of the row it belongs to.
    if (row.number == std::floor(row.number)) estimate.total += row.fullPrice;
    // Checked after each row rather than once at the end, so the message names the row at which
    // the running total left the finite range.
    if (!Finite(row.fullPrice, "its sum", error, i) || !Finite(estimate.total, "the total", error, i))
      return std::nullopt;
    estimate.rows.push_back(std::move(row));
  }
  return estimate;
}

// Takes the first font in the list that exists, or an empty path when none does, which the caller
// has to test for.
std::filesystem::path FindCyrillicFont() {
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                           "/usr/share/fonts/truetype/freefont/FreeSans.ttf"}) {
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

// Decodes UTF-8 one character at a time and writes one CP1251 byte for each, with '?' for a
// character that has no mapping below. That one-to-one result is what lets Fit shorten text byte
// by byte.
std::string ToCp1251(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    unsigned code = 0;
    std::size_t length = 1;
    // The top bits of the lead byte give the sequence length, and its remaining bits start the
    // code. A byte that can start no sequence becomes '?' and is stepped over alone.
    if (c < 0x80) code = c;
    else if ((c >> 5) == 0x6) code = c & 0x1F, length = 2;
    else if ((c >> 4) == 0xE) code = c & 0x0F, length = 3;
    else if ((c >> 3) == 0x1E) code = c & 0x07, length = 4;
    else code = '?';
    if (length > 1) {
      // A sequence cut off by the end of the string gives a single '?' and ends the loop, so the
      // bytes after the lead are not read past the end.
      if (i + length > utf8.size()) {
        out += '?';
        break;
      }
      // Each following byte adds six bits. "№" is E2 84 96: 2, then 0x84, then 0x2116, which is
      // written below as 0xB9.
      for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    // А to я are one unbroken run in both encodings, so an offset is enough: 0x410 maps to 0xC0
    // and 0x44F to 0xFF. Ё and ё lie outside that run and need their own cases; the guillemets,
    // the no-break space and the degree sign have the same code in both.
    if (code < 0x80) out += static_cast<char>(code);
    else if (code >= 0x410 && code <= 0x44F) out += static_cast<char>(0xC0 + (code - 0x410));
    else if (code == 0x401) out += static_cast<char>(0xA8);
    else if (code == 0x451) out += static_cast<char>(0xB8);
    else if (code == 0x2116) out += static_cast<char>(0xB9);
    else if (code == 0xAB || code == 0xBB || code == 0xA0 || code == 0xB0) out += static_cast<char>(code);
    else if (code == 0x2013) out += static_cast<char>(0x96);
    else if (code == 0x2014) out += static_cast<char>(0x97);
    else out += '?';
  }
  return out;
}

namespace {

// A new uncompressed document with the font loaded for CP1251 text; no document (with `error`
// set) when it cannot be made. `pdfError` takes libharu's errors for the document's whole life.
struct PdfDocument {
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocDeleter> doc;
  // Belongs to `doc` and is valid only as long as the document is.
  HPDF_Font font = nullptr;
};

// libharu keeps the address of `pdfError`, so it has to outlive the returned document.
PdfDocument NewPdfDocument(const std::filesystem::path& font, PdfError& pdfError, std::string& error) {
  PdfDocument pdf;
  pdf.doc.reset(HPDF_New(&OnPdfError, &pdfError));
  if (!pdf.doc) {
    error = "the PDF document cannot be made";
    return pdf;
  }
  HPDF_SetCompressionMode(pdf.doc.get(), HPDF_COMP_NONE);
  // HPDF_TRUE embeds the font in the file, so Cyrillic shows on machines that do not have it
  // installed.
  const char* fontName = HPDF_LoadTTFontFromFile(pdf.doc.get(), font.c_str(), HPDF_TRUE);
  // The encoding named here must match the bytes ToCp1251 produces; otherwise letters come out as
  // other characters.
  pdf.font = fontName ? HPDF_GetFont(pdf.doc.get(), fontName, "CP1251") : nullptr;
  if (!pdf.font || pdfError.code) {
    error = "the font " + font.string() + " cannot be used (libharu error " + std::to_string(pdfError.code) + ")";
    // Dropping the document makes `doc` the single thing callers test for success.
    pdf.doc.reset();
    return pdf;
  }
  HPDF_SetInfoAttr(pdf.doc.get(), HPDF_INFO_CREATOR, "Interior Designer demo server");
  return pdf;
}

}  // namespace

std::string EstimatePdf(const Estimate& estimate, const std::filesystem::path& font, std::string& error) {
  // Declared before `pdf` so that it is destroyed after it; the document's error callback points
  // here.
  PdfError pdfError;
  PdfDocument pdf = NewPdfDocument(font, pdfError, error);
  if (!pdf.doc) return {};
  const auto& doc = pdf.doc;
  HPDF_Font pdfFont = pdf.font;
  const std::string header[] = {ToCp1251("№"), ToCp1251("Наименование"), ToCp1251("Кол-во"), ToCp1251("Цена, руб."),
                                ToCp1251("Сумма, руб.")};
  HPDF_Page page = nullptr;
  float y = 0;
  // Starts a page and leaves y at the bottom of its header row. On the first page the title takes
  // 30 points, so the header sits at 842 - 40 - 30 - 16 = 756; on later pages it sits at 786.
  auto newPage = [&](bool first) {
    page = HPDF_AddPage(doc.get());
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetLineWidth(page, 0.5f);
    y = kPageHeight - kMargin;
    if (first) {
      HPDF_Page_SetFontAndSize(page, pdfFont, 16);
      HPDF_Page_BeginText(page);
      HPDF_Page_TextOut(page, kMargin, y - 16, ToCp1251("Смета").c_str());
      HPDF_Page_EndText(page);
      y -= 30;
    }
    // Needed on every page: a new page has no font yet, and on the first one the title has just
    // set size 16.
    HPDF_Page_SetFontAndSize(page, pdfFont, kFontSize);
    y -= kRow;
    for (int c = 0; c < 5; ++c) Cell(page, kColumnX[c], y, kColumnW[c], header[c], c >= 2);
    RowLine(page, y);
  };
  newPage(true);
  for (const EstimateRow& row : estimate.rows) {
    // A row is drawn only if its bottom stays on or above the margin. From 756 the first page
    // holds 44 rows, ending at y = 52; one more would end at 36, below 40.
    if (y - kRow < kMargin) newPage(false);
    y -= kRow;
    Cell(page, kColumnX[0], y, kColumnW[0], Count(row.number), false);
    Cell(page, kColumnX[1], y, kColumnW[1], ToCp1251(row.name), false);
    Cell(page, kColumnX[2], y, kColumnW[2], std::to_string(row.count), true);
    Cell(page, kColumnX[3], y, kColumnW[3], ToCp1251(Money(row.price)), true);
    Cell(page, kColumnX[4], y, kColumnW[4], ToCp1251(Money(row.fullPrice)), true);
  }
  // Asks for two rows of space though the total takes one, which leaves a spare row beneath it.
  // When there is less, the total moves to a new page under a repeated header.
  if (y - 2 * kRow < kMargin) newPage(false);
  RowLine(page, y);
  y -= kRow;
  Cell(page, kColumnX[3], y, kColumnW[3], ToCp1251("Итого:"), true);
  Cell(page, kColumnX[4], y, kColumnW[4], ToCp1251(Money(estimate.total)), true);
  // The drawing calls above are not checked one by one; the stored code catches whatever failed in
  // any of them, even if saving itself succeeds.
  if (HPDF_SaveToStream(doc.get()) != HPDF_OK || pdfError.code) {
    error = "the PDF document cannot be written (libharu error " + std::to_string(pdfError.code) + ")";
    return {};
  }
  HPDF_UINT32 size = HPDF_GetStreamSize(doc.get());
  std::string bytes(size, '\0');
  // `size` goes in as the room available and comes back as the number of bytes read, so the
  // comparison after it detects a short read.
  HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  if (size != bytes.size()) {
    error = "the PDF document cannot be read back";
    return {};
  }
  bytes.resize(size);
  return bytes;
}

namespace {

// Makes a workbook in `scratch`, lets `fill` write it and reads its bytes back; the file is not
// kept. Empty with `error` set on failure.
template <typename Fill>
std::string WriteWorkbook(const std::filesystem::path& scratch, std::string& error, Fill&& fill) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  std::filesystem::create_directories(scratch, ec);
  const std::filesystem::path file =
      scratch / ("estimate-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".xlsx");
  lxw_workbook_options options{};
  // Constant-memory mode writes finished rows out to a temporary file, so `fill` must go down the
  // sheet in row order and cannot return to an earlier row.
  options.constant_memory = LXW_TRUE;
  // The option takes a mutable char pointer, hence a named copy of the path rather than a
  // temporary.
  std::string tmpdir = scratch.string();
  options.tmpdir = tmpdir.data();
  lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
  if (!book) {
    error = "the workbook cannot be made in " + scratch.string();
    return {};
  }
  fill(book);
  // Closing is what assembles and writes the file. It also frees the workbook whatever the
  // outcome, so `book` must not be used afterwards.
  const lxw_error closed = workbook_close(book);
  std::string bytes;
  if (closed == LXW_NO_ERROR) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Runs on success and on failure alike, before the result is judged, so both paths drop the
  // scratch file; an error in removing it is ignored.
  std::filesystem::remove(file, ec);
  if (closed != LXW_NO_ERROR || bytes.empty()) {
    error = std::string("the workbook cannot be written: ") + lxw_strerror(closed);
    return {};
  }
  return bytes;
}

// A plain decimal number: an optional minus, "0" or digits without a leading zero, then an
// optional point or comma and digits. Codes such as "007" stay text.
std::optional<double> PlainNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // Refuses text with no digit at the start, such as "-" or "abc", and a zero followed by more
  // digits. A lone "0" and "0,5" pass.
  if (i == digits || (text[digits] == '0' && i - digits > 1)) return std::nullopt;
  // Rebuilt with a point as separator for strtod: "-12,5" is collected as "-12" and then ".5".
  std::string invariant = text.substr(0, i);
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    const std::size_t fraction = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // A separator needs digits after it, so "12." stays text.
    if (i == fraction) return std::nullopt;
    invariant += "." + text.substr(fraction, i - fraction);
  }
  // Anything left over makes the whole value text: "12 шт" and "1 200" are not numbers here.
  if (i != text.size()) return std::nullopt;
  // Digits past the largest number stay text rather than becoming "inf".
  const double value = std::strtod(invariant.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Lays out a header in row 0, one row per estimate row and the total below them, written top to
// bottom as WriteWorkbook's mode requires.
std::string EstimateXlsx(const Estimate& estimate, const std::filesystem::path& scratch, std::string& error) {
  return WriteWorkbook(scratch, error, [&](lxw_workbook* book) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Смета");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* money = workbook_add_format(book);
    // Amounts stay numeric cells, and this format only changes how they look, so a spreadsheet can
    // still calculate with them.
    format_set_num_format(money, "# ##0.00");
    worksheet_set_column(sheet, 0, 0, 6, nullptr);
    worksheet_set_column(sheet, 1, 1, 48, nullptr);
    worksheet_set_column(sheet, 2, 4, 14, nullptr);
    const char* header[] = {"№", "Наименование", "Кол-во", "Цена, руб.", "Сумма, руб."};
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, c, header[c], bold);
    lxw_row_t r = 1;
    for (const EstimateRow& row : estimate.rows) {
      worksheet_write_number(sheet, r, 0, row.number, nullptr);
      worksheet_write_string(sheet, r, 1, row.name.c_str(), nullptr);
      worksheet_write_number(sheet, r, 2, static_cast<double>(row.count), nullptr);
      worksheet_write_number(sheet, r, 3, row.price, money);
      worksheet_write_number(sheet, r, 4, row.fullPrice, money);
      ++r;
    }
    // `r` is already one past the last row: three estimate rows fill 1 to 3 and the total lands in
    // row 4. An empty estimate puts it right under the header.
    worksheet_write_string(sheet, r, 3, "Итого:", bold);
    worksheet_write_number(sheet, r, 4, estimate.total, money);
  });
}

namespace {

// The export lines an exporter sends as they are (a list of {"vendorCode","name","amount","price"},
// the price being the line's whole), laid out as a table: a header, a row per line in the order
// sent, and the total.
std::optional<ExportTable> TableOfLines(const nlohmann::json& lines, std::string& error) {
  ExportTable table;
  auto put = [&table](int row, int column, std::string value) { table.cells.push_back({row, column, std::move(value)}); };
  // Two decimals with the trailing zeros trimmed: 12.5 gives "12.5" and 100 gives "100". The point
  // stops the trimming, so zeros of the whole part survive.
  auto number = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  const char* header[] = {"Код", "Наименование", "Кол-во", "Цена", "Сумма"};
  for (int c = 0; c < 5; ++c) put(0, c, header[c]);
  double total = 0;
  int r = 1;
  for (std::size_t i = 0; i < lines.size(); ++i, ++r) {
    const nlohmann::json& line = lines[i];
    if (!line.is_object()) {
      error = "line " + std::to_string(i + 1) + " is no object";
      return std::nullopt;
    }
    std::string code, name;
    double amount = 0, price = 0;
    if (!ReadText(line, "vendorCode", code, error, i) || !ReadText(line, "name", name, error, i) ||
        !ReadNumber(line, "amount", amount, error, i) || !ReadNumber(line, "price", price, error, i))
      return std::nullopt;
    // The sent price covers the whole line, so the unit price is worked out: 300 for 4 pieces
    // gives 75. With an amount of 0 the price is used as it is, which avoids dividing by zero.
    const double unit = amount != 0 ? price / amount : price;
    total += price;
    // Dividing by a very small amount can overflow even when both numbers are finite, so the
    // quotient is checked too.
    if (!Finite(unit, "its price per unit", error, i) || !Finite(total, "the total", error, i)) return std::nullopt;
    put(r, 0, code);
    put(r, 1, name);
    put(r, 2, number(amount));
    put(r, 3, number(unit));
    put(r, 4, number(price));
  }
  put(r, 3, "Итого");
  put(r, 4, number(total));
  // Widths are in 1/256 of a character, the unit ExportTableXlsx divides away: 16 * 256 becomes 16
  // characters. The other columns keep the default width.
  table.columnWidths = {{0, 16 * 256}, {1, 48 * 256}};
  return table;
}

}  // namespace

// Accepts two shapes: a bare list of lines, which TableOfLines lays out itself, or an object whose
// "rows" already say where each cell belongs.
std::optional<ExportTable> ParseExportTable(const std::string& json, std::string& error) {
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_array()) return TableOfLines(parsed, error);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = "the table is no JSON object";
    return std::nullopt;
  }
  const auto rows = parsed.find("rows");
  if (rows == parsed.end() || !rows->is_array()) {
    error = "the table has no \"rows\" list";
    return std::nullopt;
  }
  // The sheet's limits (rows, columns).
  constexpr long long kRows = 1048576, kColumns = 16384;
  // Reads an optional zero-based position below `limit`. A missing or null key leaves `out` alone
  // and succeeds; a negative number, a fraction or a value equal to the limit is refused.
  auto index = [&](const nlohmann::json& o, const char* key, long long limit, int& out, const std::string& where) {
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() >= limit) {
      error = where + ": \"" + key + "\" is no row or column number of the sheet";
      return false;
    }
    // The narrowing keeps the value, because the largest limit passed in is 1048576.
    out = static_cast<int>(it->get<long long>());
    return true;
  };
  ExportTable table;
  for (std::size_t r = 0; r < rows->size(); ++r) {
    const nlohmann::json& row = (*rows)[r];
    const std::string where = "row " + std::to_string(r + 1);
    if (!row.is_object()) {
      error = where + " is no object";
      return std::nullopt;
    }
    // A row that gives no number is placed in row 0.
    int rowNumber = 0;
    if (!index(row, "rowNumber", kRows, rowNumber, where)) return std::nullopt;
    const auto cells = row.find("exportModuleCells");
    if (cells == row.end() || cells->is_null()) continue;
    if (!cells->is_array()) {
      error = where + ": \"exportModuleCells\" is no list";
      return std::nullopt;
    }
    for (const nlohmann::json& cell : *cells) {
      if (!cell.is_object()) {
        error = where + ": a cell is no object";
        return std::nullopt;
      }
      TableCell made;
      made.row = rowNumber;
      if (!index(cell, "columnNumber", kColumns, made.column, where)) return std::nullopt;
      const auto value = cell.find("value");
      // Strings are taken raw because dump() would wrap them in quotes. Other values use their
      // JSON spelling, so true becomes "true", and a null or missing value leaves the text unset.
      if (value != cell.end() && value->is_string()) made.value = value->get<std::string>();
      else if (value != cell.end() && !value->is_null()) made.value = value->dump();
      table.cells.push_back(std::move(made));
    }
  }
  if (const auto widths = parsed.find("columnsSize"); widths != parsed.end() && widths->is_array())
    for (const nlohmann::json& w : *widths) {
      // Entries that are not objects are skipped, whereas an object with a number out of range
      // fails the whole table.
      if (!w.is_object()) continue;
      int number = 0, size = 0;
      // The size is again in 1/256 of a character, so the limit of 65536 admits widths just under
      // 256 characters.
      if (!index(w, "number", kColumns, number, "a column size") || !index(w, "size", 256 * 256, size, "a column size"))
        return std::nullopt;
      table.columnWidths.emplace_back(number, size);
    }
  return table;
}

std::string ExportTableXlsx(const ExportTable& table, const std::filesystem::path& scratch, std::string& error) {
  // Constant-memory workbooks take their rows in order.
  std::vector<const TableCell*> cells;
  // Sorts pointers so the cell texts are not copied; `table` outlives them, as it is the caller's.
  cells.reserve(table.cells.size());
  for (const TableCell& c : table.cells) cells.push_back(&c);
  // Orders by row, then column. Being stable, it keeps two cells at the same position in their
  // given order, so the later one is also written later.
  std::stable_sort(cells.begin(), cells.end(), [](const TableCell* a, const TableCell* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
  return WriteWorkbook(scratch, error, [&](lxw_workbook* book) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Смета");
    for (const auto& [column, size] : table.columnWidths)
      worksheet_set_column(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), size / 256.0, nullptr);
    for (const TableCell* c : cells) {
      const auto row = static_cast<lxw_row_t>(c->row);
      const auto column = static_cast<lxw_col_t>(c->column);
      // Text that reads as a plain number becomes a numeric cell, so "12,5" is stored as 12.5,
      // while a code such as "007" keeps its zeros as text.
      if (const std::optional<double> number = PlainNumber(c->value))
        worksheet_write_number(sheet, row, column, *number, nullptr);
      else
        worksheet_write_string(sheet, row, column, c->value.c_str(), nullptr);
    }
  });
}

namespace {

// Upper bound on the column count a request may ask for.
constexpr int kMaxTableColumns = 64;

// A cell of a posted table as text: text as it is, a number in its short form, null empty.
bool CellText(const nlohmann::json& cell, std::string& out) {
  if (cell.is_null()) {
    out.clear();
  } else if (cell.is_string()) {
    out = cell.get<std::string>();
  } else if (cell.is_number()) {
    out = Count(cell.get<double>());
  } else {
    // Booleans, lists and objects have no text form here; the caller reports which cell it was.
    return false;
  }
  return true;
}

// Cuts a flat list of cells into rows of `columns` each: six cells in three columns make two rows,
// and seven are refused. An empty list is accepted as a table without rows.
std::optional<TitledTable> ReadTable(const nlohmann::json& cells, const nlohmann::json& columns, std::string title,
                                     std::size_t index, std::string& error) {
  const std::string which = "table " + std::to_string(index + 1);
  // The lower bound also keeps the remainder below from dividing by zero. A missing column count
  // arrives as null and is refused here.
  if (!columns.is_number_integer() || columns.get<long long>() < 1 || columns.get<long long>() > kMaxTableColumns) {
    error = which + ": the number of columns is no number from 1 to " + std::to_string(kMaxTableColumns);
    return std::nullopt;
  }
  if (!cells.is_array()) {
    error = which + " is no list of cells";
    return std::nullopt;
  }
  TitledTable table;
  table.title = std::move(title);
  table.columns = columns.get<int>();
  if (cells.size() % static_cast<std::size_t>(table.columns) != 0) {
    error = which + ": " + std::to_string(cells.size()) + " cells do not fill rows of " + std::to_string(table.columns);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < cells.size(); i += static_cast<std::size_t>(table.columns)) {
    // The row is created at full width so its cells can be filled by position. The reference holds
    // only until the next emplace_back, which may move the rows.
    std::vector<std::string>& row = table.rows.emplace_back(static_cast<std::size_t>(table.columns));
    for (int c = 0; c < table.columns; ++c)
      if (!CellText(cells[i + static_cast<std::size_t>(c)], row[static_cast<std::size_t>(c)])) {
        error = which + ": cell " + std::to_string(i + static_cast<std::size_t>(c) + 1) + " is neither text nor a number";
        return std::nullopt;
      }
  }
  return table;
}

}  // namespace

// Tries three shapes in a fixed order and uses the first one present: a single table, a list of
// tables, then plain estimate lines. Keys of the later shapes are ignored once an earlier one is
// found.
std::optional<std::vector<TitledTable>> ParseEstimateTables(const std::string& json, std::string& error) {
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = "the estimate is no JSON object";
    return std::nullopt;
  }
  // A null value that the lambdas below can return by reference for an absent key. It has to live
  // as long as the references taken from them.
  const nlohmann::json none;
  auto member = [&](const char* key) -> const nlohmann::json& {
    const auto it = parsed.find(key);
    return it == parsed.end() ? none : *it;
  };
  const nlohmann::json& titles = member("titles");
  const nlohmann::json& columns = member("tableColumns");
  // A missing or non-text title becomes an empty string, which StackedTables and TablesPdf take as
  // no title.
  auto titleOf = [&](std::size_t i) {
    return titles.is_array() && i < titles.size() && titles[i].is_string() ? titles[i].get<std::string>() : std::string();
  };
  auto columnsOf = [&](std::size_t i) -> const nlohmann::json& {
    return columns.is_array() && i < columns.size() ? columns[i] : none;
  };
  std::vector<TitledTable> tables;
  if (const nlohmann::json& one = member("complexFurnitures"); !one.is_null()) {
    std::optional<TitledTable> table = ReadTable(one, columnsOf(0), titleOf(0), 0, error);
    if (!table) return std::nullopt;
    tables.push_back(std::move(*table));
    return tables;
  }
  if (const nlohmann::json& list = member("complexFurnituresList"); !list.is_null()) {
    if (!list.is_array()) {
      error = "\"complexFurnituresList\" is no list";
      return std::nullopt;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::optional<TitledTable> table = ReadTable(list[i], columnsOf(i), titleOf(i), i, error);
      if (!table) return std::nullopt;
      tables.push_back(std::move(*table));
    }
    return tables;
  }
  const nlohmann::json& lines = member("estimateDataList");
  if (!lines.is_array()) {
    error = "the estimate has no tables and no \"estimateDataList\"";
    return std::nullopt;
  }
  TitledTable table;
  table.title = "Смета";
  table.columns = 5;
  // The header is an ordinary first row; TablesPdf relies on that when it repeats rows.front() on
  // a new page.
  table.rows.push_back({"№", "Наименование", "Кол-во", "Цена, руб.", "Сумма, руб."});
  double total = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const nlohmann::json& line = lines[i];
    if (!line.is_object()) {
      error = "line " + std::to_string(i + 1) + " is no object";
      return std::nullopt;
    }
    std::string name;
    double number = 0, amount = 0, price = 0, sum = 0;
    if (!ReadNumber(line, "number", number, error, i) || !ReadText(line, "name", name, error, i) ||
        !ReadNumber(line, "amount", amount, error, i) || !ReadNumber(line, "price", price, error, i) ||
        !ReadNumber(line, "totalPrice", sum, error, i))
      return std::nullopt;
    // Adds up "totalPrice" as sent; nothing is calculated from the amount and the price, so a line
    // without it adds 0.
    total += sum;
    if (!Finite(total, "the total", error, i)) return std::nullopt;
    table.rows.push_back({Count(number), name, Count(amount), Money(price), Money(sum)});
  }
  // The leading empty cells keep this row five wide, with the label under the price and the total
  // under the sums.
  table.rows.push_back({"", "", "", "Итого:", Money(total)});
  tables.push_back(std::move(table));
  return tables;
}

// Puts the tables one below another on a single sheet. A titled table of three rows takes row 0
// for its title and rows 1 to 3, row 4 stays blank, and the next table starts at row 5.
ExportTable StackedTables(const std::vector<TitledTable>& tables) {
  ExportTable sheet;
  int row = 0;
  for (const TitledTable& table : tables) {
    if (!table.title.empty()) sheet.cells.push_back({row++, 0, table.title});
    for (const std::vector<std::string>& cells : table.rows) {
      // Empty cells are left out, but the column is still the position in the row, so the cells
      // after them do not shift left.
      for (std::size_t c = 0; c < cells.size(); ++c)
        if (!cells[c].empty()) sheet.cells.push_back({row, static_cast<int>(c), cells[c]});
      ++row;
    }
    ++row;
  }
  return sheet;
}

// Draws the tables one after another, sharing pages where they fit. With no tables the result is a
// single blank page, since the first page is opened before the loop.
std::string TablesPdf(const std::vector<TitledTable>& tables, const std::filesystem::path& font, std::string& error) {
  PdfError pdfError;
  PdfDocument pdf = NewPdfDocument(font, pdfError, error);
  if (!pdf.doc) return {};
  const auto& doc = pdf.doc;
  HPDF_Font pdfFont = pdf.font;
  const float width = kPageWidth - 2 * kMargin;
  HPDF_Page page = nullptr;
  float y = 0;
  auto newPage = [&] {
    page = HPDF_AddPage(doc.get());
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetLineWidth(page, 0.5f);
    HPDF_Page_SetFontAndSize(page, pdfFont, kFontSize);
    y = kPageHeight - kMargin;
  };
  auto line = [&](float at) {
    HPDF_Page_MoveTo(page, kMargin, at);
    HPDF_Page_LineTo(page, kMargin + width, at);
    HPDF_Page_Stroke(page);
  };
  // Draws one row below the current position and leaves y at its bottom, on the rule. The caller
  // makes sure there is room first.
  auto drawRow = [&](const std::vector<std::string>& cells, float column) {
    y -= kRow;
    for (std::size_t c = 0; c < cells.size(); ++c)
      Cell(page, kMargin + column * static_cast<float>(c), y, column, ToCp1251(cells[c]), false);
    line(y);
  };
  newPage();
  for (const TitledTable& table : tables) {
    // All columns of a table are equally wide: five columns get 515 / 5 = 103 points each. The max
    // guards the division against a table whose column count is 0.
    const float column = width / static_cast<float>(std::max(table.columns, 1));
    // Needs 48 points free. A title takes 24 and a row 16, so a title is never left at the foot of
    // a page without its first row.
    if (y - 3 * kRow < kMargin) newPage();
    if (!table.title.empty()) {
      HPDF_Page_SetFontAndSize(page, pdfFont, 14);
      HPDF_Page_BeginText(page);
      // The title is measured while size 14 is set; the font goes back to the cell size right
      // after, because Cell measures with the current one.
      HPDF_Page_TextOut(page, kMargin, y - 16, Fit(page, ToCp1251(table.title), width).c_str());
      HPDF_Page_EndText(page);
      HPDF_Page_SetFontAndSize(page, pdfFont, kFontSize);
      y -= 24;
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      if (y - kRow < kMargin) {
        newPage();
        // Repeats the table's first row as a header on the continued page. At r = 0 that row is
        // about to be drawn anyway, and repeating it would show it twice.
        if (r > 0) drawRow(table.rows.front(), column);
      }
      drawRow(table.rows[r], column);
    }
    // Leaves one row of space before the next table.
    y -= kRow;
  }
  if (HPDF_SaveToStream(doc.get()) != HPDF_OK || pdfError.code) {
    error = "the PDF document cannot be written (libharu error " + std::to_string(pdfError.code) + ")";
    return {};
  }
  HPDF_UINT32 size = HPDF_GetStreamSize(doc.get());
  std::string bytes(size, '\0');
  HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  if (size != bytes.size()) {
    error = "the PDF document cannot be read back";
    return {};
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace demo_server
