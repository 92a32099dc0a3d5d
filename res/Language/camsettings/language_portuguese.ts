<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>Editar dispositivo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID do dispositivo:</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20 caracteres</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>O nome de usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>O nome do dispositivo não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>A senha não pode ficar vazia!</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>O nome do dispositivo é muito longo!</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>O nome do dispositivo não pode conter caracteres de controle!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>O nome de usuário é muito longo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>A senha é muito longa!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>O nome de usuário e a senha não mudaram!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>Falha ao alterar o nome de usuário e a senha!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>No máximo %1 bytes.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>Informações do dispositivo:</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>Estado do cartão SD:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Versão da API:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Versão P2P:</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>Data P2P:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Ajustes da câmera</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>Editar dispositivo</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info do dispositivo</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>Gravação SD</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>Manutenção</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>Configuração de usuários:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>O nome de usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>A senha não pode ficar vazia!</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>O nome de usuário e a senha não mudaram!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>O nome de usuário é muito longo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>A senha é muito longa!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>A câmera não está conectada!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>Falha ao definir as informações do usuário!</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>A câmera aceitou a nova conta, mas ela não pôde ser salva neste computador!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>No máximo %1 bytes.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>Configuração Wi-Fi:</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>Lista Wi-Fi:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>Wi-Fi atual:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>Nota: a rede funciona quando o Wi-Fi está configurado corretamente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA3-PSK</source>
        <translation>WPA3-PSK</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>Tipo de criptografia</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Modo de segurança</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidade do sinal</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>A câmera não está conectada!</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>O SSID não pode ficar vazio!</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>O SSID é muito longo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>A senha é muito longa!</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>As configurações Wi-Fi atuais da câmera ainda não foram lidas, tente novamente!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>Wi-Fi configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>Falha ao configurar o Wi-Fi!</translation>
    </message>
</context>
</TS>
