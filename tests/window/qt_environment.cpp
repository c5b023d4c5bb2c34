// One QApplication on the offscreen platform for every test of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "window/line_edit_accessible.h"

namespace {

class QtApplicationEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc_, argv_);
    // Before any line edit is asked for its interface, which is kept for its life.
    quorbel::InstallLineEditAccessible();
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "window_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
