// The tolerance study's texts in Russian.
#include "report/tolerance/ToleranceCatalog.h"

namespace sepic {

// A constexpr object at namespace scope has internal linkage by default. This earlier extern
// declaration gives it external linkage, so that ToleranceTexts.cpp can refer to it.
extern const ToleranceCatalog kToleranceRussian;
// The lists are read by position: the limits in the order of kLimitFields, the distributions by
// the enumeration's value, the temperatures and loop texts by a figure's index within its source.
// FigureText adds "°" to loop entry 1 and "дБ" to entry 2, so those must stay the phase and gain
// margins. Texts such as `.samplesHeading` and `.broken`'s neighbour `.withinEveryLimit` end in a
// space because a count is joined straight on; `.seed` and `.distribution` get theirs from the
// table.
constexpr ToleranceCatalog kToleranceRussian{
    .temperatures{"Переход ключа", "Переход диода", "Горячая точка L1", "Горячая точка L2"},
    .loop{"Частота среза", "Запас по фазе", "Запас по усилению",
          "Наименее затухающий полюс замкнутого контура, затухание"},
    .limits{"Ток насыщения L1", "Ток насыщения L2", "Допустимое напряжение ключа",
            "Допустимое обратное диода", "Пульсации выхода (dVout)",
            "Замкнутый контур устойчив: все полюсы слева", "Наименьший запас по фазе",
            "Наименьший запас по усилению", "Непрерывный ток при наименьшей нагрузке", "Tj max ключа",
            "Tj max диода"},
    .distributions{"нормальное, 3 сигмы на каждом краю, усечённое там", "равномерное", "только два края"},
    .celsius = "°C",
    .degree = "°",
    .decibel = "дБ",
    .title = "Расчет SEPIC: допуски, наихудший случай и Монте-Карло",
    .tolerancesHeading = "Допуски (множители номинала):",
    .noTolerances = "нет: каждая выборка - номинальный расчет",
    .ambient = "среда",
    .distribution = "Распределение:",
    .worstHeading = "Наихудший случай в пределах допусков",
    .nominal = "номинал",
    .worst = "худшее",
    .where = "где",
    .swing = "наибольший размах",
    .atNominal = "номинал",
    .inside = "(внутри)",
    .searchNote =
        "Худшее ищется во всех углах (свыше 10 допусков - в углах наибольших размахов), затем "
        "локальным поиском от худшего угла; \"(внутри)\" отмечает худшее внутри области.",
    .cornersWithoutSolution = "Углов без решения: ",
    .samplesHeading = "Монте-Карло: выборок ",
    .seed = "затравка",
    .mean = "среднее",
    .deviation = "сигма",
    .noSolution = "Выборок без решения (учтены, не оценены): ",
    .firstFault = "первая: выборка ",
    .runaway = "Выборок с тепловым разгоном: ",
    .runawayWords =
        "нет установившейся температуры ниже 400 °C: потери растут с температурой быстрее, чем "
        "уходит тепло; температура этой детали, полные потери и КПД не оцениваются",
    .notRated = "-",
    .loopNotRated = "Контур не оценивается (Vin_min, нагрузка расчета): его расчет ",
    .yieldHeading = "Выход годных",
    .limitValue = "предел",
    .broken = "нарушили",
    .withinEveryLimit = "В пределах всех ограничений: ",
    .percentileNote = "Процентили - по гистограмме из 4096 интервалов в диапазоне наихудшего случая.",
};
// A member left out of a designated initializer is quietly value-initialized, so this check is
// what turns a forgotten text into a build error.
static_assert(IsComplete(kToleranceRussian), "a text of the Russian tolerance catalog is missing");

}  // namespace sepic
