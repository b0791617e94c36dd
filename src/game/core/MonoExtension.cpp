/*
 * Decides what follows a failed post: a repeat at the second server, or a toast with the reason.
 */
#include "game/core/MonoExtension.h"

#include "game/core/EnumExtension.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/PlayerData.h"
#include "game/ui/TipManager.h"

std::string MonoExtension::Explain(const ResponseStatus& failure)
{
    // A known code wins over the server's message. An unknown code without a message gets the text
    // of DataError.
    if (const auto error = ErrorCode(failure.code); FindMember(error))
        return Word(EnumExtension::ToDescription(error));
    return failure.message.empty() ? Word(EnumExtension::ToDescription(ErrorCode::DataError)) : failure.message;
}

std::optional<MonoExtension::Posting> MonoExtension::Review(Posting post, const ResponseStatus& answer)
{
    if (!post.showTips || answer.IsSuccess())
        return std::nullopt;
    const bool isStranger = answer.Is(ErrorCode::UserIdError) || answer.Is(ErrorCode::UserNotExistError);
    // `isRepeat` stops a second repeat, and the record must be loaded because the switch is
    // written to it.
    if (isStranger && !post.isRepeat && PlayerData::IsLoaded()) {
        Http::TurnToSecondServer();
        post.isRepeat = true;
        return post;
    }
    TipManager::Instance().ShowNotification(Explain(answer));
    return std::nullopt;
}
