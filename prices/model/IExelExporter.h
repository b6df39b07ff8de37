#pragma once
// IExelExporter: a factory's estimate exporter, carried by the object a price catalog names as
// its `exelExport`.

namespace DuduverudIzeriv {

class IExelExporter {
 public:
  virtual ~IExelExporter() = default;
  virtual void Export() = 0;
  virtual void LoadTemplateExportFileFromServer() = 0;
};

}  // namespace DuduverudIzeriv
