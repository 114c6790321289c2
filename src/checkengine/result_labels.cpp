// Labels of result sources (see result_labels.h). Each label is composed whole and then cut
// to the caller's buffer.
#include "checkengine/result_labels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

constexpr const char* kPlaceholder = "?????";
constexpr const char* kImperfektionen = "Imperfektionen";
constexpr const char* kImperfektion = "Imperfektion";
// Type words of load cases with labels of their own.
constexpr int kLastfallStandsFor = 98;
constexpr int kLastfallNamed = 99;

int put(char* dst, std::size_t len, const std::string& text, int answer) {
  if (!dst || len < 1) return 0;
  const std::size_t n = std::min(text.size(), len - 1);
  std::memcpy(dst, text.data(), n);
  dst[n] = '\0';
  return answer;
}

std::string format(const char* pattern, int value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

const char* name_of(const ZEPParamHead& head) { return head.name ? head.name : ""; }
bool has_name(const ZEPParamHead& head) { return head.name && head.name[0]; }

// The name with trailing blanks removed.
std::string trimmed(const ZEPParamHead& head) {
  std::string name = name_of(head);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

void join(std::string& text, const std::string& part) {
  if (part.empty()) return;
  if (!text.empty()) text += ": ";
  text += part;
}

bool imperfections(const Einwirkung* action) {
  return action && (action->flags & kEwImperfektionen);
}

// The owning check's part of a long label (flag bits 0x4 and 0x8).
std::string check_part(const Nachweis* check, int flags) {
  std::string text;
  if (!check) return text;
  if (flags & kLabelOwnerNumber) text = format("Nachweis %d", check->head.id);
  if (flags & kLabelOwnerName) join(text, name_of(check->head));
  return text;
}

// The common pattern: owner part, "<word> <id>" (bit 0), the name (bit 1). A name asked for
// alone stands behind the placeholder.
std::string labelled(const std::string& owner, const std::string& own, const ZEPParamHead& head,
                     int flags) {
  std::string text = owner;
  if (flags & kLabelNumber) join(text, own);
  if ((flags & kLabelName) && has_name(head)) {
    if (text.empty()) text = kPlaceholder;
    else text += ": ";
    text += head.name;
  }
  return text;
}

const Nachweis* check_of(const Lastkollektiv* collective) {
  while (collective->parent) collective = collective->parent;
  return collective->check;
}

std::string nw_prefix(const Nachweis* check) {
  return check ? format("NW%d/", check->head.id) : std::string();
}

std::string lastfall_short(const Lastfall* lf) {
  const int type = lf->head.type;
  const std::string name = name_of(lf->head);
  if (Is_Imperfektion(lf)) {
    if (type == kLastfallStandsFor) return "Imp/" + name;
    std::string text = format("I%d", Get_Imperfektion_Nummer(lf));
    if (type == kLastfallNamed) text += "/" + name;
    return text;
  }
  const int action = lf->owner ? lf->owner->head.id : 0;
  if (type == kLastfallStandsFor) return format("E%d/", action) + name;
  std::string text = format("E%d/", action) + format("L%d", lf->head.id);
  if (type == kLastfallNamed) text += "/" + name;
  return text;
}

}  // namespace

int Label_Einwirkung(char* dst, std::size_t len, int flags, const Einwirkung* action) {
  if (!action) return put(dst, len, kPlaceholder, 0);
  if (imperfections(action)) return put(dst, len, kImperfektionen, 1);
  return put(dst, len, labelled("", format("Einwirkung %d", action->head.id), action->head, flags),
             1);
}

int Label_Nachweis(char* dst, std::size_t len, int flags, const Nachweis* check) {
  if (!check) return put(dst, len, kPlaceholder, 0);
  return put(dst, len, labelled("", format("Nachweis %d", check->head.id), check->head, flags), 1);
}

int Label_Lastfall(char* dst, std::size_t len, int flags, const Lastfall* lf) {
  if (!lf) return put(dst, len, kPlaceholder, 0);
  std::string owner;
  if (lf->owner && (flags & (kLabelOwnerNumber | kLabelOwnerName))) {
    char buffer[256];
    Label_Einwirkung(buffer, sizeof buffer, (flags >> 2) & 3, lf->owner);
    owner = buffer;
  }
  const int type = lf->head.type;
  const bool asked = flags & (kLabelNumber | kLabelName);
  std::string own;
  if (Is_Imperfektion(lf)) {
    const int n = Get_Imperfektion_Nummer(lf);
    if (type == kLastfallStandsFor)
      own = has_name(lf->head) ? std::string(kImperfektion) + " [" + lf->head.name + "]"
                               : kPlaceholder;
    else if (type == kLastfallNamed)
      own = std::string(kImperfektion) + format(" %d [", n) + name_of(lf->head) + "]";
    else
      return put(dst, len,
                 labelled(owner, std::string(kImperfektion) + format(" %d", n), lf->head, flags),
                 1);
  } else if (type == kLastfallStandsFor) {
    own = asked && has_name(lf->head)
              ? format("Einwirkung %d [", lf->owner ? lf->owner->head.id : 0) + lf->head.name + "]"
              : kPlaceholder;
  } else if (type == kLastfallNamed) {
    own = asked ? format("Lastfall %d [", lf->head.id) + name_of(lf->head) + "]" : kPlaceholder;
  } else {
    return put(dst, len, labelled(owner, format("Lastfall %d", lf->head.id), lf->head, flags), 1);
  }
  join(owner, own);
  return put(dst, len, owner, 1);
}

int Label_Lastkollektiv(char* dst, std::size_t len, int flags, const LastkollektivGruppe* group) {
  if (!group) return put(dst, len, kPlaceholder, 0);
  const std::string owner = check_part(group->check, flags);
  const std::string own = format("Lastkollektiv %d", group->head.id);
  const Extremierung* rule = group->extremisation;
  if (!rule) return put(dst, len, labelled(owner, own, group->head, flags), 1);
  // A generated collective is known by its rule; its own name is left out.
  std::string text = owner;
  if (flags & kLabelNumber) join(text, format("Generierungsvorschrift %d", rule->head.id));
  if (flags & kLabelName) join(text, name_of(rule->head));
  join(text, own);
  return put(dst, len, text, 1);
}

int Label_Extremierung(char* dst, std::size_t len, int flags, const Lastkollektiv* collective) {
  if (!collective) return put(dst, len, kPlaceholder, 0);
  return put(dst, len,
             labelled(check_part(check_of(collective), flags),
                      format("Extremierung %d", collective->head.id), collective->head, flags),
             1);
}

int Label_LastkollektivGruppe(char* dst, std::size_t len, int flags,
                              const Extremierung* extremisation) {
  if (!extremisation) return put(dst, len, kPlaceholder, 0);
  return put(dst, len,
             labelled(check_part(extremisation->check, flags),
                      format("Generierungsvorschrift %d", extremisation->head.id),
                      extremisation->head, flags),
             1);
}

int Short_Label_Einwirkung(char* dst, std::size_t len, const Einwirkung* action) {
  if (!action) return put(dst, len, kPlaceholder, 0);
  return put(dst, len,
             imperfections(action) ? kImperfektionen : format("Einw. %d", action->head.id), 1);
}

int Short_Label_Nachweis(char* dst, std::size_t len, const Nachweis* check) {
  if (!check) return put(dst, len, kPlaceholder, 0);
  return put(dst, len, format("Nachw. %d", check->head.id), 1);
}

int Short_Label_Lastfall(char* dst, std::size_t len, const Lastfall* lastfall) {
  if (!lastfall) return put(dst, len, kPlaceholder, 0);
  return put(dst, len, lastfall_short(lastfall), 1);
}

int Short_Label_Lastkollektiv(char* dst, std::size_t len, const LastkollektivGruppe* group) {
  if (!group) return put(dst, len, kPlaceholder, 0);
  std::string text = nw_prefix(group->check);
  if (group->extremisation) text += format("LG%d/", group->extremisation->head.id);
  return put(dst, len, text + format("LK%d", group->head.id), 1);
}

int Short_Label_Extremierung(char* dst, std::size_t len, const Lastkollektiv* collective) {
  if (!collective) return put(dst, len, kPlaceholder, 0);
  return put(dst, len, nw_prefix(check_of(collective)) + format("EX%d", collective->head.id), 1);
}

int Short_Label_LastkollektivGruppe(char* dst, std::size_t len,
                                    const Extremierung* extremisation) {
  if (!extremisation) return put(dst, len, kPlaceholder, 0);
  return put(dst, len, nw_prefix(extremisation->check) + format("LG%d", extremisation->head.id),
             1);
}

int Get_Result_Source_Group(int code) {
  const int c = code % 100;
  if (c >= 6 && c <= 9) return 7;
  if (c >= 10 && c <= 13) return 11;
  if (c >= 14 && c <= 17) return 15;
  if (c >= 20 && c <= 23) return 21;
  return c;
}

int Short_Label_Result_Source(char* dst, std::size_t len, int code, const void* object) {
  const int group = Get_Result_Source_Group(code);
  if (!object && group != 5) return put(dst, len, "", 0);
  std::string text;
  switch (group) {
    case 2: {
      const auto* lf = static_cast<const Lastfall*>(object);
      if (!lf->owner) text = format("L%d", lf->head.id);
      else if (imperfections(lf->owner)) text = format("I%d", Get_Imperfektion_Nummer(lf));
      else text = format("E%d/", lf->owner->head.id) + format("L%d", lf->head.id);
      break;
    }
    case 5:
      text = "Zusammenfassung";
      break;
    case 7: {
      const auto* c = static_cast<const Lastkollektiv*>(object);
      text = nw_prefix(check_of(c)) + format("EX%d", c->head.id);
      break;
    }
    case 11: {
      const auto* g = static_cast<const LastkollektivGruppe*>(object);
      text = nw_prefix(g->check);
      if (g->extremisation) text += format("LG%d/", g->extremisation->head.id);
      text += format("LK%d", g->head.id);
      break;
    }
    case 15:
      text = format("Nachw. %d", static_cast<const Nachweis*>(object)->head.id);
      break;
    case 21: {
      const auto* x = static_cast<const Extremierung*>(object);
      text = nw_prefix(x->check) + format("LG%d", x->head.id);
      break;
    }
    case 60: {
      const auto* a = static_cast<const Einwirkung*>(object);
      text = imperfections(a) ? std::string("Imperf.") : format("Einw. %d", a->head.id);
      break;
    }
    default:
      return put(dst, len, "", 0);
  }
  return put(dst, len, text, 1);
}

int Label_Result_Source(char* dst, std::size_t len, int flags, int code, const void* object) {
  const int group = Get_Result_Source_Group(code);
  if (!object && group != 5) return put(dst, len, "", 0);
  const bool number = flags & 0x10, nameless = flags & 0x20;
  const Nachweis* check = nullptr;
  const ZEPParamHead* head = nullptr;
  std::string own;
  switch (group) {
    case 2: {
      const auto* lf = static_cast<const Lastfall*>(object);
      head = &lf->head;
      if (imperfections(lf->owner)) {
        if (number) own = format("Imperfektion %d", Get_Imperfektion_Nummer(lf));
      } else {
        if (lf->owner && (number || nameless)) own = format("Einwirkung %d", lf->owner->head.id);
        if (number) join(own, format("Lastfall %d", lf->head.id));
      }
      break;
    }
    case 5:
      if (!nameless) return put(dst, len, "", 0);
      own = "Zusammenfassung aller Nachweise";
      break;
    case 7: {
      const auto* c = static_cast<const Lastkollektiv*>(object);
      head = &c->head;
      check = check_of(c);
      if (number) {
        char ids[64];
        Format_Lastkollektiv_Number(ids, sizeof ids, c);
        own = std::string("Extremierung ") + ids;
      }
      break;
    }
    case 11: {
      const auto* g = static_cast<const LastkollektivGruppe*>(object);
      head = &g->head;
      check = g->check;
      if (number) own = format("Lastkollektiv %d", g->head.id);
      break;
    }
    case 15: {
      // The check is the object: its own check part, then the word of the summary.
      check = static_cast<const Nachweis*>(object);
      if (nameless) own = "Zusammenfassung";
      break;
    }
    case 21: {
      const auto* x = static_cast<const Extremierung*>(object);
      head = &x->head;
      check = x->check;
      if (number) own = format("Lastkollektiv-Generierung %d", x->head.id);
      break;
    }
    case 60: {
      const auto* a = static_cast<const Einwirkung*>(object);
      head = &a->head;
      if (imperfections(a)) {
        if (number || nameless) own = kImperfektion;
        head = nullptr;
      } else if (number) {
        own = format("Einwirkung %d", a->head.id);
      }
      break;
    }
    default:
      return put(dst, len, "", 0);
  }
  if (head && !nameless) {
    const std::string name = trimmed(*head);
    if (!name.empty()) own = own.empty() ? name : own + ": " + name;
  }
  std::string text;
  if (check) {
    if (flags & 0x1) text = format("Nachweis %d", check->head.id);
    if (flags & 0x2) join(text, trimmed(check->head));
  }
  join(text, own);
  return put(dst, len, text, text.empty() ? 0 : 1);
}
