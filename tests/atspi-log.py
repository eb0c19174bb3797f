# The text of each log in the applications on the accessibility bus, as a
# screen reader such as Orca reads it over AT-SPI: a JSON list, one text a
# log, with the log's own text and, where it holds an object, that
# object's text in its place.  A log has that role, or, as Firefox gives
# it, that ARIA role in its attributes.
#   python3 atspi-log.py
import json
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

OBJECT = '\ufffc'


def text_of(node):
    children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
    try:
        count = Atspi.Text.get_character_count(node)
        own = Atspi.Text.get_text(node, 0, count)
    except Exception:
        own = None
    if own is None:
        return ''.join(text_of(child) for child in children if child)
    parts = own.split(OBJECT)
    texts = [text_of(child) for child in children if child]
    out = parts[0]
    for i, part in enumerate(parts[1:]):
        out += (texts[i] if i < len(texts) else '') + part
    return out


LIVE = ('polite', 'assertive')


def walk(node, found, live=False, depth=0):
    if depth > 60:
        return
    try:
        role = node.get_role()
    except Exception:
        return
    try:
        attributes = node.get_attributes() or {}
    except Exception:
        attributes = {}
    if role == Atspi.Role.LOG or 'log' in attributes.get('xml-roles', '').split():
        found['logs'].append(text_of(node))
    if not live and (attributes.get('live') in LIVE or attributes.get('container-live') in LIVE):
        found['live'].append(text_of(node))
        live = True
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            walk(child, found, live, depth + 1)


found = {'logs': [], 'live': []}
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    application = desktop.get_child_at_index(i)
    if application:
        walk(application, found)
json.dump(found, sys.stdout, ensure_ascii=False)
