#pragma once

// Characters that belong to one script only, among those that the words use. A traditional text that holds one of the
// first list, or a simplified text that holds one of the second, was typed or copied in the wrong script. Characters
// that both scripts write (后, 里, 只, 著 ...) are left out, and a new text may bring new characters to add here.

#include "game/core/Language.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::u32string_view simplifiedOnly =
    U"万与业东丢两个丰临为举么乐乡书买乱争产亲亿从们会伟传伤体侦儿兑关兴兹养兽内写军农"
    U"减凑击则创别剂剑务动励劲区医协单卖卫却压厨参双发变吗听启员响唤喂喷团园国图圆场块"
    U"坚垄壮声备够头奖妈娱孙学宁宝对将层巅帅师带广应开异弃张弹归当录总戏战户扑扫抢护报"
    U"担拥拦拨择挡挥捡换掷摆攒敌数断无旧时昵显暂机条来枪标树样档桩梦检楼横欢气汤没浆浇"
    U"滚满灭灯灵炉点炼烬热爱爷犸猎玛现电疗监盖盘矿码砖确礼禅离种积称窝竖竞筝籁红约级线"
    U"练组细终经结绘给络绝继绩续绯缇编缝职胜艺节芜荣药获萝营蓝虽补见观规视览觉触誉计让"
    U"训记设访评诉试话该语误说请读谁调谜谢贤败账购贯费资赏赖赚赛赢跃蹒车转轮载输辫边达"
    U"过迈运还这进远连迹选邮邻释鉴针钟钢钦钱钻铁铃铛铜销锁锋错锤键镐长门闪闭问闲间队阳"
    U"阵阶陨险难静页顶项顺顿预领频颗额风飞饭饮饱饿馈马验骑鲁鲜鸣鸿黄齐龙";

inline constexpr std::u32string_view traditionalOnly =
    U"並亂佈佔來個們偉偵備傳傷億兌兒內兩別則創劍劑動務勝勵區協卻參員問啟喚單嗎噴國園圓"
    U"圖團堅報場塊壓壟壯夠夢娛媽孫學寧寫寶將對層巔帥師帳帶幾廚廣張強彈後從復愛應戰戲戶"
    U"捲掃換揮搶撥撲撿擁擇擊擋擔擲擺攔攢敗敵數斷於時暫暱書會東條棄業榮槍樁樂樓標樣樹機"
    U"橫檔檢欽歡歷歸氣沒減湊湯準滅滾滿漿澆為無熱燈營燼爐爭爺獁獎獲獵獸現瑪產畫異當療發"
    U"監盤砲確碼磚礦祕禦禪禮種稱穀積穫窩競箏節簽籟約紅級紮細終組結絕給經網緋線編練緹縫"
    U"總績繪繼續聲職聽腳臥臨與興舉舊茲莊萬葉蓋蔔蕪藍藝藥蘿號術衛衝補裡製複見規親覺覽觀"
    U"觸計訓記訪設訴評試話該語誤說誰調請謎謝護譽讀變讓豎豐豬貫買費貼資賞賢賣賴賺購賽贏"
    U"蹟蹣蹤躍車軍載輪輸轉辮農迴這連週進遊運過達遠選邁還邊郵鄉鄰醫針鈴銅鋒鋼錄錘錢錯鍊"
    U"鍵鎖鎬鐘鐵鐺鑑鑽長門閃閉開閒間關陣陽隊階隕險隻雖雙離難雲電靈靜響頁頂項順須預頓領"
    U"頭顆額顯風飛飯飲飽養餓餘餵饋馬騎驗體鬚鬥魯鮮鳴鴻鹹麵麼黃點齊龍";

// The first character of `text` that the game in `language` must not show: Chinese in the English game, or a
// character of the other script in a Chinese one. Each language's name in the chooser is in its own words, and is
// left out.
std::optional<char32_t> ForeignCharacter(std::string_view text, Language language);

// The first Latin word of a text that a Chinese game shows, or none. A Chinese game writes only these in Latin: the
// level's "Lv." (or "LV."), the version's "v" before its number, the "x" of a multiplier beside its number, the "e" of
// a number's power of ten, the unit "MB" after its number, the grades of the giants (R, SR, SSR, SSSR), the name of
// the chat service "QQ", the language names of the chooser, and a file's path.
std::optional<std::string> LatinWord(std::string_view text);
