#pragma once
// Start dialogs where no window can be shown: the question goes to stderr and nobody
// answers it.
#include "host/start_folder.h"

namespace host {

class ConsoleStartDialogs : public StartDialogs {
public:
  bool can_choose_folder() override { return false; }
  StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) override;
  std::optional<std::filesystem::path> choose_folder() override { return std::nullopt; }
  bool tell(const std::string& message) override;
};

} // namespace host
