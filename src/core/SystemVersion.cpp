// Anchors the bk_system archive; the subsystems add their objects to it.
namespace Master {
extern const char* const kSystemName;
const char* const kSystemName = "Gorvane";
}  // namespace Master
