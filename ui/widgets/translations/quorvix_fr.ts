<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AccessibleName</name>
    <message>
        <source>八进制</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>编辑框4</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>编辑框3</source>
        <translation>Base actuelle</translation>
    </message>
    <message>
        <source>编辑框2</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>编辑框1</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>分组框1</source>
        <translation>Zone d’affichage</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>字母C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>字母B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>字母A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>字母F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>字母E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>字母D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>组合框1</source>
        <translation>Opération en attente</translation>
    </message>
    <message>
        <source>按钮22</source>
        <translation>Chiffres et opérateurs</translation>
    </message>
    <message>
        <source>按钮21</source>
        <translation>Chiffres et opérateurs</translation>
    </message>
    <message>
        <source>按钮20</source>
        <translation>Lettres et bases</translation>
    </message>
    <message>
        <source>按钮19</source>
        <translation>Lettres et bases</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>等号</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>除号</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>乘号</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>减号</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>加号</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>数字0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>数字9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>数字8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>数字7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>数字6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>数字5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>数字4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>数字3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>数字2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>数字1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>选择夹1</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>二进制</source>
        <translation>BIN</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>DÉC</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>存在小数点</source>
        <translation>Conversion impossible : nombre à virgule</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Hors limites : plus de 32 bits</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>Conversion impossible : nombre non entier</translation>
    </message>
    <message>
        <source>不是本进制的数</source>
        <translation>Collage impossible : pas un nombre de cette base</translation>
    </message>
    <message>
        <source>粘贴内容过长</source>
        <translation>Collage impossible : texte trop long</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>八进制（基数 8）</source>
        <translation>Octal (base 8)</translation>
    </message>
    <message>
        <source>把显示的数换成八进制；数字 0 到 7 可用</source>
        <translation>Affiche le nombre en base 8 ; les chiffres 0 à 7 sont disponibles</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>待算运算的符号</source>
        <translation>Le signe de l’opération en attente</translation>
    </message>
    <message>
        <source>当前进制</source>
        <translation>Base actuelle</translation>
    </message>
    <message>
        <source>当前的进制：2、8、10 或 16</source>
        <translation>La base actuelle : 2, 8, 10 ou 16</translation>
    </message>
    <message>
        <source>第一个数</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>待算运算的第一个数，或换进制之前显示的数</source>
        <translation>Le premier nombre de l’opération en attente, ou le nombre affiché avant le dernier changement de base</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>正在输入的数或上次的结果</source>
        <translation>Le nombre en cours de saisie ou le dernier résultat</translation>
    </message>
    <message>
        <source>十六进制（基数 16）</source>
        <translation>Hexadécimal (base 16)</translation>
    </message>
    <message>
        <source>把显示的数换成十六进制；字母 A 到 F 也作数字</source>
        <translation>Affiche le nombre en base 16 ; les lettres A à F servent aussi de chiffres</translation>
    </message>
    <message>
        <source>十进制（基数 10）</source>
        <translation>Décimal (base 10)</translation>
    </message>
    <message>
        <source>把显示的数换成十进制，唯一可用小数点的进制</source>
        <translation>Affiche le nombre en base 10, la seule base avec une virgule décimale</translation>
    </message>
    <message>
        <source>二进制（基数 2）</source>
        <translation>Binaire (base 2)</translation>
    </message>
    <message>
        <source>把显示的数换成二进制；只有数字 0 和 1 可用</source>
        <translation>Affiche le nombre en base 2 ; seuls les chiffres 0 et 1 sont disponibles</translation>
    </message>
    <message>
        <source>十六进制数字 C（十二）</source>
        <translation>Chiffre hexadécimal C (douze)</translation>
    </message>
    <message>
        <source>在显示的数后加上 C</source>
        <translation>Ajoute C au nombre affiché</translation>
    </message>
    <message>
        <source>十六进制数字 B（十一）</source>
        <translation>Chiffre hexadécimal B (onze)</translation>
    </message>
    <message>
        <source>在显示的数后加上 B</source>
        <translation>Ajoute B au nombre affiché</translation>
    </message>
    <message>
        <source>十六进制数字 A（十）</source>
        <translation>Chiffre hexadécimal A (dix)</translation>
    </message>
    <message>
        <source>在显示的数后加上 A</source>
        <translation>Ajoute A au nombre affiché</translation>
    </message>
    <message>
        <source>十六进制数字 F（十五）</source>
        <translation>Chiffre hexadécimal F (quinze)</translation>
    </message>
    <message>
        <source>在显示的数后加上 F</source>
        <translation>Ajoute F au nombre affiché</translation>
    </message>
    <message>
        <source>十六进制数字 E（十四）</source>
        <translation>Chiffre hexadécimal E (quatorze)</translation>
    </message>
    <message>
        <source>在显示的数后加上 E</source>
        <translation>Ajoute E au nombre affiché</translation>
    </message>
    <message>
        <source>十六进制数字 D（十三）</source>
        <translation>Chiffre hexadécimal D (treize)</translation>
    </message>
    <message>
        <source>在显示的数后加上 D</source>
        <translation>Ajoute D au nombre affiché</translation>
    </message>
    <message>
        <source>待算的运算</source>
        <translation>Opération en attente</translation>
    </message>
    <message>
        <source>按等号时要算的运算</source>
        <translation>L’opération que la touche égal effectue</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>显示数字和运算符的那一页</source>
        <translation>Affiche la page des chiffres et des opérateurs</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>显示字母和进制键的那一页</source>
        <translation>Affiche la page des lettres et des touches de base</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>删去显示的数的最后一个字符</source>
        <translation>Supprime le dernier caractère du nombre affiché</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>忘掉第一个数和待算的运算，显示 0</source>
        <translation>Oublie le premier nombre et l’opération en attente, et affiche 0</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>以显示的数为第二个数算出待算的运算</source>
        <translation>Effectue l’opération en attente avec le nombre affiché comme second nombre</translation>
    </message>
    <message>
        <source>除</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>以显示的数为被除数，等着除数</source>
        <translation>Prend le nombre affiché comme dividende et attend le diviseur</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>以显示的数为第一个因数，等着第二个</source>
        <translation>Prend le nombre affiché comme premier facteur et attend le second</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>以显示的数为被减数，等着减数</source>
        <translation>Prend le nombre affiché comme premier terme et attend le nombre à soustraire</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>以显示的数为第一个加数，等着第二个</source>
        <translation>Prend le nombre affiché comme premier terme et attend le second</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>在显示的数后加上小数点，每个数只加一次</source>
        <translation>Ajoute une virgule décimale au nombre affiché, une seule fois par nombre</translation>
    </message>
    <message>
        <source>数字 0</source>
        <translation>Chiffre 0</translation>
    </message>
    <message>
        <source>在显示的数后加上 0</source>
        <translation>Ajoute 0 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 9</source>
        <translation>Chiffre 9</translation>
    </message>
    <message>
        <source>在显示的数后加上 9</source>
        <translation>Ajoute 9 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 8</source>
        <translation>Chiffre 8</translation>
    </message>
    <message>
        <source>在显示的数后加上 8</source>
        <translation>Ajoute 8 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <source>在显示的数后加上 7</source>
        <translation>Ajoute 7 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <source>在显示的数后加上 6</source>
        <translation>Ajoute 6 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>在显示的数后加上 5</source>
        <translation>Ajoute 5 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>在显示的数后加上 4</source>
        <translation>Ajoute 4 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>在显示的数后加上 3</source>
        <translation>Ajoute 3 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>在显示的数后加上 2</source>
        <translation>Ajoute 2 au nombre affiché</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>在显示的数后加上 1</source>
        <translation>Ajoute 1 au nombre affiché</translation>
    </message>
</context>
</TS>
