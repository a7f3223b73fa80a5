#pragma once

#include "engine/base/math.h"
#include "engine/scene/routine.h"

#include <string>
#include <string_view>

namespace velmora::engine {
class Image;
}

namespace velmora {

/// The reactions that a message can carry. On the wire each is its name in lower case.
enum class Reactions { None, Exclaim, Downvote, Upvote, Love, Lol };

enum class ReactionOwner { Mine, Theirs };

/// The local user's reactions, on chips and in the reaction panel.
inline constexpr engine::Color MyReactionsColor{0, 125 / 255.0f, 1, 1};
/// A reaction of the panel that the local user has not used.
inline constexpr engine::Color UnreactedColor{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

namespace ChatUtils {

/// Ignores case. A name that is none of the reactions, perhaps of a newer service, gives `None` and a warning.
Reactions ParseReaction(std::string_view reactionName);
/// "love" for `Love`.
std::string ReactionName(Reactions reaction);
/// Loads a member's picture into `picture`, which shows only once it holds one: until then, and for a member without a
/// picture or whose picture cannot be had, the template's placeholder under it shows. Runs on `caller`.
engine::Routine LoadAvatar(engine::Component& caller, std::string imageUrl, engine::Ref<engine::Image> picture);

} // namespace ChatUtils

} // namespace velmora
