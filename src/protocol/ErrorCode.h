#pragma once

#include "engine/base/Enumeration.h"

// Why a request failed. The description is the key of the text that the player sees.
ENUMERATION(ErrorCode, (DataError, 0, "网络请求失败"), (HttpError, 400, "网络请求失败"),
            (NotFoundError, 404, "网络请求失败"), (UserIdError, 603, "用户不存在"), (NameExists, 604, "昵称已存在"),
            (ArenaError, 605, "获取竞技场失败"), (TicketError, 607, "门票不足"), (BattleError, 608, "战斗上报错误"),
            (UserNotExistError, 609, "用户不存在"), (DataParseError, 610, "数据解析失败"),
            (ArenaEnoughError, 611, "竞技场已满"), (NameInvisible, 612, "昵称含有看不见的字符"),
            (NameReserved, 613, "昵称与机器人或系统起的名字相同"), (PointNotEnoughError, 616, "荣誉点不足"),
            (ActivityNotOpenError, 622, "活动未开放"), (LoadSaveDataError, 701, "存档拉取失败"));
