/*
 * Keeps one process-wide hook pointer; the release store pairs with the acquire load, so readers
 * see the hook's earlier set-up.
 */
#include "rules-q41-2021/frame/RuleCallHook.h"

#include <atomic>

namespace oska_q41_2021 {
namespace {
std::atomic<IRuleCallHook*> installedHook{nullptr};
}

void setRuleCallHook(IRuleCallHook* hook) { installedHook.store(hook, std::memory_order_release); }

IRuleCallHook* getRuleCallHook() { return installedHook.load(std::memory_order_acquire); }

}  // namespace oska_q41_2021
