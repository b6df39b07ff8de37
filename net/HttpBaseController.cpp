#include "net/HttpBaseController.h"

namespace DuduverudIzeriv {

engine::Task HttpBaseController::Post(std::string, HttpParams, HttpHeaders, HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::Get(std::string, HttpHeaders, HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::Put(std::string, HttpParams, HttpHeaders, HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::Delete(std::string, HttpHeaders, HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::PostForm(std::string, HttpParams, HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::PostOrderedForm(std::string, HttpFormFields, HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::UploadFile(std::string, std::vector<std::uint8_t>, std::string, HttpParams,
                                            HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}
engine::Task HttpBaseController::UploadFiles(std::string, std::vector<std::string>, HttpFiles, HttpParams,
                                             HttpCallback, HttpCallback) {
  co_await engine::NextFrame();
}

}  // namespace DuduverudIzeriv
