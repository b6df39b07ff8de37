#pragma once
// IObjectsBinding: the plan's switch of object binding as the handles see it. The binding
// manager implements it and hands a finder (Provider) in its creation step.

namespace DuduverudIzeriv {

class IObjectsBinding {
 public:
  virtual ~IObjectsBinding() = default;
  virtual void SetEnableObjectsBidning(bool enable) = 0;
};

}  // namespace DuduverudIzeriv
