#pragma once
// The KCT program started detached, without a shell.

#include "links.h"

namespace orv::rotator {

class DetachedProgramStarter final : public ProgramStarter {
public:
    std::optional<int> startDetached(const std::string& program,
                                     const std::vector<std::string>& arguments) override;
};

} // namespace orv::rotator
